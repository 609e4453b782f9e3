/*
 * Owns no rune: each Draw decides afresh from the rune passed in whether the glow is lit, and
 * tints it only when it is.
 */
#include "endless/EndlessRuneHighlightController.h"

#include <string>

#include "platform/Scene.h"
#include "ui/UiKit.h"

namespace delvyn {

EndlessRuneHighlightController::EndlessRuneHighlightController(Node& parent, int index) {
    glow = &UiKit::Icon(parent, "runeHighlight" + std::to_string(index), UiKit::CIRCLE, {SIZE, SIZE});
    // Stays dark until the first Draw with a ready rune.
    glow->SetActive(false);
}

void EndlessRuneHighlightController::Draw(const PlayerRune* rune) {
    const bool ready = rune != nullptr && rune->CurrentRune != nullptr && rune->CurrentState == PlayerRuneState::Ready;
    glow->SetActive(ready);
    if (!ready) return;
    // A colour that does not read keeps the glow's last one.
    if (auto colour = Color::FromHex(rune->CurrentRune->outerglowColor)) glow->GetImage()->tint = *colour;
}

}  // namespace delvyn
