/*
 * Builds one plate with two overlapping faces, locked and open, and lets Setup show exactly one of
 * them by the player's level. Setup also stores the panel that receives taps, so it has to run
 * before a tap can lead anywhere. A tap switches the button off and hands the plate to that panel;
 * in this class just another Setup switches it on again.
 */
#include "town/EndlessDungeonPlateController.h"

#include <string>

#include "common/RichTextColor.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "town/DungeonPlateController.h"
#include "town/DungeonZoneSelectController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
Node& AddText(Node& parent, const char* name, Vec2 position, Vec2 size, const std::string& text) {
    Node& node = parent.AddChild(name);
    node.SetPosition(position);
    node.SetSize(size);
    node.AddText(text);
    return node;
}
}  // namespace

EndlessDungeonPlateController::EndlessDungeonPlateController(Node& parent) {
    node = &parent.AddChild(NODE_NAME);
    node->SetSize(DungeonPlateController::WIDTH, DungeonPlateController::HEIGHT);
    node->AddImage(UiKit::PANEL).tint = Color{0.16f, 0.22f, 0.38f, 1.0f};
    // The handler keeps this object's address, so the plate must not move while its node can be
    // tapped; the panel holds it through a unique_ptr.
    node->AddButton([this] { ChooseEndless(); });

    lockedState = &node->AddChild("lockedState");
    lockedState->SetSize(node->Size());
    AddText(*lockedState, "nameText", {-200, 0}, {420, 80}, "ENDLESS DUNGEON");
    AddText(*lockedState, "levelText", {200, 0}, {300, 80}, "LEVEL " + std::to_string(LEVEL_REQUIRED));
    // The same lock as a closed dungeon's plate, so a plate that takes no tap says why.
    Node& lock = lockedState->AddChild("lockImage");
    lock.SetPosition(420, 0);
    lock.SetSize(80, 80);
    lock.AddImage("bag_locked");

    openState = &node->AddChild("openState");
    openState->SetSize(node->Size());
    // Where a dungeon's plate shows its picture, the endless one shows the sign of a walk without end.
    Node& sign = openState->AddChild("sign");
    sign.SetPosition(-380, 0);
    sign.SetSize(100, 100);
    sign.AddImage(UiKit::CIRCLE).tint = UiPalette::BlueCoin();
    AddText(sign, "infinityText", {0, 0}, {100, 100}, "\xE2\x88\x9E").GetText()->SetFontSize(72);
    AddText(*openState, "nameText", {-100, 0}, {520, 80}, "ENDLESS DUNGEON");
    newImage = &AddText(*openState, "newImage", {380, -40}, {140, 50}, Colorize("NEW", COIN_COLOR));
}

void EndlessDungeonPlateController::Setup(DungeonZoneSelectController& dSelectCont) {
    panel = &dSelectCont;
    PlayerController& players = PlayerController::Instance();
    // Without a current player the test stops before the pointer is used and the plate stays
    // locked. Level 9 is locked, level 10 open.
    const bool open = players.HasCurrentPlayer() && players.GetCurrentPlayer()->Level >= LEVEL_REQUIRED;
    lockedState->SetActive(!open);
    openState->SetActive(open);
    node->GetButton()->interactable = open;
    // A tap hides this mark at once, but a later Setup shows it again while the attempt count is
    // still zero.
    newImage->SetActive(open && players.GetStatByName(PlayerStatistics::ENDLESS_ATTEMPTS) == 0);
}

void EndlessDungeonPlateController::ChooseEndless() {
    node->GetButton()->interactable = false;
    newImage->SetActive(false);
    // Null until the first Setup.
    if (panel) panel->OnEndlessPlateTap(*this);
}

}  // namespace delvyn
