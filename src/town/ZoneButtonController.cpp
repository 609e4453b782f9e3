/*
 * Builds a zone's button as two sibling nodes, a glow and a disc that carries the number, labels
 * and icons, with all the parts hidden at first. Setup or SetupEndless must run before a tap can
 * do anything: they store the map and the portal and choose which parts show. A tap then lights
 * the glow and reports the choice to the portal, and for a numbered zone the map puts out the
 * other glows.
 */
#include "town/ZoneButtonController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

#include "town/PortalController.h"
#include "town/DungeonZoneSelectController.h"
#include "town/TownEvents.h"
#include "town/TownTutorialState.h"
#include "town/ZoneMapController.h"

namespace delvyn {

ZoneButtonController::ZoneButtonController(Node& parent, int id, int number, Kind buttonKind)
    : zoneID(id), kind(buttonKind) {
    const bool large = kind == Kind::Boss || kind == Kind::Endless;
    const Vec2 size{large ? 220.0f : 160.0f, large ? 220.0f : 160.0f};
    // The glow is the button's elder sibling, so that it shines from behind the button.
    glow = &parent.AddChild(kind == Kind::Endless ? std::string("zoneGlowEndless") : "zoneGlow" + std::to_string(zoneID));
    // The extra 56 leaves a rim of 28 on each side: a button of 160 gets a glow of 216.
    glow->SetSize(size + Vec2{56, 56});
    glow->AddImage(UiKit::CIRCLE).tint = Color{1.0f, 0.9f, 0.4f, 0.85f};
    node = &parent.AddChild(kind == Kind::Endless ? std::string(ENDLESS_NODE_NAME) : NodeName(zoneID));
    node->SetSize(size);
    node->AddImage(UiKit::CIRCLE).tint = kind == Kind::Boss      ? UiPalette::Danger()
                                         : kind == Kind::Endless ? UiPalette::BlueCoin()
                                                                 : UiPalette::Button();
    // The tap callback captures this object's address, so the controller must not move or die
    // while its node can still be tapped.
    node->AddButton([this] { SelectThisZone(); });

    numberText = &AddPart("numberText", {0, 0}, {120, 80});
    numberText->AddText(std::to_string(number)).SetFontSize(48);
    startLabel = &AddPart("startLabel", {0, 110}, {200, 50});
    startLabel->AddText("START");
    checkMark = &AddPart("checkMark", {55, -55}, {60, 60});
    checkMark->AddImage(UiKit::CIRCLE).tint = UiPalette::Good();
    lockImage = &AddPart("lockImage", {0, 0}, {80, 80});
    lockImage->AddImage("bag_locked");
    newLabel = &AddPart("newLabel", {0, -100}, {140, 50});
    newLabel->AddText("<color=#FFE400>NEW</color>");
    for (Node* part : {glow, numberText, startLabel, checkMark, lockImage, newLabel}) part->SetActive(false);
}

std::string ZoneButtonController::NodeName(int id) { return "zoneButton" + std::to_string(id); }

void ZoneButtonController::SetPosition(Vec2 position) {
    node->SetPosition(position);
    // The glow is a sibling, not a child, so it would stay behind if only the button were moved.
    glow->SetPosition(position);
}

Node& ZoneButtonController::AddPart(const char* name, Vec2 position, Vec2 size) {
    Node& part = node->AddChild(name);
    part.SetPosition(position);
    part.SetSize(size);
    return part;
}

void ZoneButtonController::Setup(const PlayerZone* pz, ZoneMapController& zMap, PortalController& portalController) {
    zoneMap = &zMap;
    portal = &portalController;
    const bool boss = kind == Kind::Boss;
    const bool start = kind == Kind::Start;
    startLabel->SetActive(start);

    // Treating a null record as Locked also guards the read of pz->Attempts below, since an
    // Unlocked status can only have come from a real record.
    const ZoneStatus status = pz ? pz->PlayerZoneStatus : ZoneStatus::Locked;
    const bool locked = status == ZoneStatus::Locked;
    node->GetButton()->interactable = !locked;
    checkMark->SetActive(status == ZoneStatus::Complete);
    lockImage->SetActive(locked);
    numberText->SetActive(!boss && !locked);
    // An unlocked normal zone with no attempts shows its number and NEW, and after one attempt
    // just the number. The start button leaves NEW out because it already wears START.
    newLabel->SetActive(status == ZoneStatus::Unlocked && pz->Attempts == 0 && !start);
    // Running Setup again therefore also clears a selection left from before.
    glow->SetActive(false);
}

void ZoneButtonController::SetupEndless(ZoneMapController& zMap, PortalController& portalController) {
    zoneMap = &zMap;
    portal = &portalController;
    node->GetButton()->interactable = true;
    glow->SetActive(false);
    // The endless dungeon has no zones to number: its button wears the sign of a walk without end.
    numberText->GetText()->SetText("\xE2\x88\x9E");
    numberText->GetText()->SetFontSize(120);
    // The box grows with the font, from 120 by 80 to 200 by 140.
    numberText->SetSize({200, 140});
    numberText->SetActive(true);
    startLabel->GetText()->SetText("ENDLESS");
    startLabel->SetPosition({0, 145});
    startLabel->SetActive(true);
}

void ZoneButtonController::SelectThisZone() {
    // Both pointers are null until one of the setups has run, and a tap before that is ignored.
    if (!zoneMap || !portal) return;
    if (kind == Kind::Endless) {
        glow->SetActive(true);
        portal->ChangeToEndlessSelected();
        return;
    }
    if (TownTutorialState::InFirstVisit()) {
        portal->Panel().Events().tutorialStepDone.Emit();
    }
    glow->SetActive(true);
    // The map skips the button passed to it, so the glow lit just above survives.
    zoneMap->ResetSelected(this);
    portal->ChangeSelectedZone(zoneID, *zoneMap);
}

void ZoneButtonController::ResetGlow() { glow->SetActive(false); }

}  // namespace delvyn
