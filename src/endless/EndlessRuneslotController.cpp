/*
 * Builds one square socket with a smaller face in it, reports taps by slot index and hands each
 * drawn rune to the face.
 */
#include "endless/EndlessRuneslotController.h"

#include <string>

#include "platform/Scene.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
// The face's side is 190 * 0.74 = 140.6.
constexpr float FACE_SHARE = 0.74f;

Node& BuildSlot(Node& parent, int index) {
    Node& slot = UiKit::Panel(parent, "runeSlot" + std::to_string(index),
                              {EndlessRuneslotController::SIZE, EndlessRuneslotController::SIZE}, UiPalette::PanelDark());
    Node& face = slot.AddChild("face");
    face.SetSize(EndlessRuneslotController::SIZE * FACE_SHARE, EndlessRuneslotController::SIZE * FACE_SHARE);
    return slot;
}
}  // namespace

EndlessRuneslotController::EndlessRuneslotController(Node& parent, int slotIndex, std::function<void(int)> onTap)
    : slot(&BuildSlot(parent, slotIndex)), index(slotIndex), face(*slot->FindChild("face")) {
    // The button captures this, so the controller must not move. An empty slot reports its tap
    // too, and the runebook's ShowRune turns it down.
    slot->AddButton([this, onTap = std::move(onTap)] {
        if (onTap) onTap(index);
    });
}

void EndlessRuneslotController::Draw(const PlayerRune* rune) {
    holdsRune = rune != nullptr;
    face.Draw(rune);
}

}  // namespace delvyn
