/*
 * Keeps what the player has chosen on the dungeon panel, a zone or the endless dungeon, and turns
 * a tap on the portal into entering it. Selecting on the panel loads zone, deck and dungeon from
 * AssetStorage and sends the deck's counts to the cards; the tap hands the choice to the panel's
 * TownExits, after replay, tutorial and song list are dealt with. Selecting the endless dungeon
 * does not change the portal's look, which has its own calls.
 */
#include "town/PortalController.h"
#include "ui/UiKit.h"

#include "common/DebugLog.h"
#include "content/AssetStorage.h"
#include "platform/World.h"
#include "town/DungeonZoneSelectController.h"
#include "town/PortalTransitionController.h"
#include "town/TownController.h"
#include "town/TownEvents.h"
#include "town/TownExits.h"
#include "town/TownHooks.h"
#include "town/TownTutorialState.h"
#include "town/ZoneMapController.h"

namespace delvyn {

namespace {
TownHooks* Hooks() { return TownHooks::Find(); }

// The portal's face: a ring of its colour around a paler heart.
Node& AddLook(Node& parent, const char* name, Color tint) {
    Node& look = parent.AddChild(name);
    look.SetSize(parent.Size());
    look.AddImage(UiKit::CIRCLE).tint = tint;
    look.AddAnimator();
    Node& heart = look.AddChild("heart");
    heart.SetSize(parent.Size() * 0.7f);
    heart.AddImage(UiKit::CIRCLE).tint = Color{tint.r * 0.3f, tint.g * 0.3f, tint.b * 0.35f, 1.0f};
    // The same swirl as the town's portal, in this look's colour.
    Node& swirl = UiKit::Icon(heart, "swirl", "portal_swirl", heart.Size() * 0.72f);
    // Moves each channel half-way to white: a red of 0.55 becomes 0.775, against 0.165 in the
    // heart behind it.
    swirl.GetImage()->tint = Color{tint.r + (1.0f - tint.r) * 0.5f, tint.g + (1.0f - tint.g) * 0.5f,
                                   tint.b + (1.0f - tint.b) * 0.5f, 1.0f};
    return look;
}
}  // namespace

PortalController::PortalController(Node& parent, DungeonZoneSelectController& selectPanel) : panel(selectPanel) {
    root = &parent.AddChild("portal");
    root->SetSize(1000, 420);
    Node& button = root->AddChild("portalButton");
    button.SetSize(360, 360);
    button.SetPosition(0, 0);
    button.AddButton([this] { GoToCurrentSelectedZone(); });
    normalLook = &AddLook(button, "normalLook", Color{0.55f, 0.35f, 0.85f, 1.0f});
    endlessLookNode = &AddLook(button, "endlessLook", Color{0.30f, 0.60f, 1.0f, 1.0f});

    Node& cardRow = root->AddChild("cards");
    cardRow.SetSize(1000, 300);
    cards[0] = std::make_unique<PortalCardController>(cardRow, "enemyCard", "portal_enemy", true, panel.Sounds());
    cards[1] = std::make_unique<PortalCardController>(cardRow, "treasureCard", "portal_chest", false, panel.Sounds());
    cards[2] = std::make_unique<PortalCardController>(cardRow, "restCard", "portal_rest", false, panel.Sounds());
    cards[0]->Root().SetPosition(-360, -40);
    cards[1]->Root().SetPosition(300, -40);
    cards[2]->Root().SetPosition(440, -40);
    SetLook(false);
    AttachTo(*root);
}

PortalController::~PortalController() = default;

// Each showing starts with nothing selected, and the next selection deals the cards instead of
// turning them.
void PortalController::OnEnable() {
    ResetSelection();
    firstTime = true;
}

void PortalController::ResetSelection() {
    selectedZone.reset();
    selectedDeck.reset();
    selectedDungeon.reset();
    endlessSelected = false;
}

void PortalController::SelectZone(int zoneID) {
    AssetStorage& catalogue = AssetStorage::Instance();
    selectedZone = catalogue.GetZoneByID(zoneID);
    selectedDeck = selectedZone ? catalogue.GetDeckByID(selectedZone->DeckID) : nullptr;
    selectedDungeon = catalogue.GetDungeonByZoneID(zoneID);
    endlessSelected = false;
}

void PortalController::ChangeSelectedZone(int zoneID, ZoneMapController& /*zMap*/) {
    SelectZone(zoneID);
    // The old selection is already gone here, so after an unknown ID a tap does nothing, while the
    // cards keep their last faces.
    if (!selectedZone) {
        AddToLog("ZONE " + std::to_string(zoneID) + " DOES NOT EXIST");
        return;
    }
    const AssetStorage& catalogue = AssetStorage::Instance();
    // A zone without a deck stays selected and can still be entered; its cards show zero.
    if (!selectedDeck) {
        ShowCards(0, 0, 0, false);
        return;
    }
    ShowCards(selectedDeck->GetEnemyCount(catalogue), selectedDeck->GetLootCount(catalogue),
              selectedDeck->GetRestCount(catalogue), false);
}

void PortalController::ChangeToEndlessSelected() {
    // ResetSelection clears the endless flag as well, so the flag has to be set after it.
    ResetSelection();
    endlessSelected = true;
    ShowCards(0, 0, 0, true);
}

void PortalController::ShowCards(int enemies, int treasure, int rest, bool endless) {
    const int counts[3] = {enemies, treasure, rest};
    for (size_t i = 0; i < cards.size(); ++i) {
        // The flag is read for all three cards and cleared after the loop; clearing it inside
        // would deal the first card and merely turn the other two.
        if (firstTime) cards[i]->Deal(counts[i], endless);
        else cards[i]->Change(counts[i], endless);
    }
    firstTime = false;
}

void PortalController::BackToDungeonSelect() {
    SwitchToNormalSprite();
    ResetSelection();
    // Only dealt cards are faded out, so calling this twice in a row does not play the clip again.
    if (!firstTime) {
        for (const auto& card : cards) card->End();
    }
    firstTime = true;
}

// Leaves the cards and firstTime alone, so the first selection made on the panel afterwards still
// deals them.
void PortalController::SetCurrentSelectedExternal(int zoneID) {
    if (zoneID == -1) {
        ResetSelection();
        endlessSelected = true;
        return;
    }
    SelectZone(zoneID);
}

void PortalController::GoToCurrentSelectedZone() {
    if (selectedZone && !endlessSelected) EnterZone();
    else if (endlessSelected) EnterEndless();
}

void PortalController::EnterZone() {
    TownHooks* hooks = Hooks();
    // This copy of the shared pointer keeps the zone alive to the end, even if a call below resets
    // the selection.
    const std::shared_ptr<const Zone> zone = selectedZone;
    panel.SetReplayZoneID(zone->ZoneID);
    if (TownTutorialState::FirstVisitKey() <= 1) {
        // The event is for level-one players only, but the tutorial setting is written at any
        // level while the key is at most 1.
        if (TownTutorialState::PlayerIsLevelOne()) panel.Events().tutorialStepDone.Emit();
        TownTutorialState::Settings().SetInt(TownTutorialState::FIRST_TIME_IN_TOWN_TUTORIAL,
                                             TownTutorialState::ENTERED_A_ZONE);
    }
    // Music is optional: a missing hook, dungeon or song list skips it and the run is entered all
    // the same.
    if (hooks && selectedDungeon && hooks->loadSongList) {
        if (auto songs = selectedDungeon->GetSongsList()) hooks->loadSongList(*songs);
    }
    if (!panel.Exits().EnterZone(*zone)) AddToLog("ZONE " + std::to_string(zone->ZoneID) + " COULD NOT BE LAID OUT");
}

void PortalController::EnterEndless() {
    TownExits& exits = panel.Exits();
    if (exits.EndlessOpen()) {
        panel.SetReplayZoneID(-1);
        if (TownHooks* hooks = Hooks(); hooks && hooks->loadSongList) hooks->loadSongList({ENDLESS_SONG});
    }
    // Called even when the endless dungeon is not open; replay and songs are then left as they
    // were.
    exits.EnterEndless(false);
}

void PortalController::StartEndlessDirectly() {
    TownExits& exits = panel.Exits();
    if (exits.EndlessOpen()) {
        if (TownHooks* hooks = Hooks(); hooks && hooks->loadSongList) hooks->loadSongList({ENDLESS_SONG});
    }
    exits.EnterEndless(true);
}

void PortalController::SwitchToNormalSprite() {
    // Cancels a pending SwitchLater, which would otherwise bring the endless look back after the
    // return to normal.
    StopAllSequences();
    SetLook(false);
}

void PortalController::SwitchToEndlessSprite() { SetLook(true); }

void PortalController::SwitchToEndlessSpriteAfter(float seconds) { StartSequence(SwitchLater(seconds)); }

Sequence PortalController::SwitchLater(float seconds) {
    co_await Wait(seconds);
    SetLook(true);
}

// Changes flag, animator bools and node activity together, so that exactly one look is active and
// ShowsEndlessLook agrees with it.
void PortalController::SetLook(bool endless) {
    endlessLook = endless;
    for (Node* look : {normalLook, endlessLookNode}) look->GetAnimator()->SetBool("endless", endless);
    normalLook->SetActive(!endless);
    endlessLookNode->SetActive(endless);
}

}  // namespace delvyn
