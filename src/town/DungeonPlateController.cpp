/*
 * Draws one dungeon's plate and decides what a tap on it does. The constructor builds the three
 * state layers, the lock and the burst hidden; Setup then reads the player's zone records, shows
 * the layer that fits and sets whether the button responds. A tap on an open plate passes the
 * plate to the panel, which takes it over, while a tap on an unlockable one opens the purchase
 * popup, whose callback runs Setup again. Setup must come before the first tap, as it supplies the
 * panel.
 */
#include "town/DungeonPlateController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

#include "common/RichTextColor.h"
#include "common/TextFormat.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "town/DungeonZoneSelectController.h"
#include "town/PurchasePopup.h"

namespace delvyn {

namespace {
Node& AddText(Node& parent, const char* name, Vec2 position, Vec2 size, const std::string& text = {}) {
    Node& node = parent.AddChild(name);
    node.SetPosition(position);
    node.SetSize(size);
    node.AddText(text);
    return node;
}

Node& AddPicture(Node& parent, const char* name, Vec2 position, Vec2 size) {
    Node& node = parent.AddChild(name);
    node.SetPosition(position);
    node.SetSize(size);
    node.AddImage();
    return node;
}

Node& AddState(Node& plate, const char* name) {
    Node& state = plate.AddChild(name);
    state.SetSize(plate.Size());
    return state;
}

void AddNameAndPicture(Node& state) {
    AddPicture(state, "picture", {-380, 0}, {180, 110});
    AddText(state, "nameText", {-60, 0}, {420, 80});
}
}  // namespace

DungeonPlateController::DungeonPlateController(Node& parent, std::shared_ptr<const Dungeon> plateDungeon)
    : dungeon(std::move(plateDungeon)) {
    node = &parent.AddChild(NodeName(dungeon->DungeonID));
    node->SetSize(WIDTH, HEIGHT);
    node->AddImage(UiKit::PANEL).tint = UiPalette::Panel();
    // The handler captures this object's address, so the controller must stay in place while its
    // node lives. Moving the unique_ptr that owns it is fine, as the object itself does not move.
    node->AddButton([this] { OnTap(); });

    lockedState = &AddState(*node, "lockedState");
    AddText(*lockedState, "requiredText", {-120, 0}, {400, 70}, "REQUIRED LEVEL");
    AddText(*lockedState, "levelText", {160, 0}, {140, 90}).GetText()->SetFontSize(56);

    unlockableState = &AddState(*node, "unlockableState");
    AddNameAndPicture(*unlockableState);
    AddText(*unlockableState, "coinsText", {280, -28}, {220, 50});
    AddText(*unlockableState, "gemsText", {280, 28}, {220, 50});
    AddPicture(*unlockableState, "unlockImage", {420, 0}, {80, 80}).GetImage()->sprite = "icon_gem";

    openState = &AddState(*node, "openState");
    AddNameAndPicture(*openState);
    AddText(*openState, "newImage", {380, -40}, {140, 50}, Colorize("NEW", COIN_COLOR));

    lockImage = &AddPicture(*node, "lockImage", {420, 0}, {80, 80});
    lockImage->GetImage()->sprite = "bag_locked";
    unlockBurst = &AddPicture(*node, "unlockBurst", {0, 0}, {WIDTH, HEIGHT * 2.0f});
    unlockBurst->GetImage()->sprite = UiKit::CIRCLE;
    unlockBurst->GetImage()->tint = Color{1.0f, 0.8f, 0.33f, 0.6f};
    unlockBurst->AddAnimator().SetClipSet("burst");
    unlockBurst->SetActive(false);
    HideAllStates();
}

std::string DungeonPlateController::NodeName(int dungeonID) { return "dungeonPlate" + std::to_string(dungeonID); }

// Setup switches on just the parts its state needs, so whatever an earlier state left showing has
// to go first.
void DungeonPlateController::HideAllStates() {
    for (Node* part : {lockImage, lockedState, unlockableState, openState}) part->SetActive(false);
}

// A missing record for the required zone refuses the unlock whatever the level. With a record,
// either condition is enough: at a required level of 10, a level 12 player may unlock with the
// zone unfinished, and a level 3 player may once it is complete.
bool DungeonPlateController::CanUnlock(const Dungeon& d) {
    PlayerController& players = PlayerController::Instance();
    const PlayerZone* required = players.GetPlayerZoneByZoneID(d.ZoneRequired);
    if (!required) return false;
    const int level = players.GetCurrentPlayer()->Level;
    return required->PlayerZoneStatus == ZoneStatus::Complete || level >= d.PlayerLevelRequired;
}

void DungeonPlateController::Setup(std::shared_ptr<const Dungeon> plateDungeon, const std::string& spr,
                                   DungeonZoneSelectController& dSelectCont) {
    dungeon = std::move(plateDungeon);
    picture = spr;
    panel = &dSelectCont;
    HideAllStates();
    const PlayerZone* unlockZone = PlayerController::Instance().GetPlayerZoneByZoneID(dungeon->UnlockZone);
    // Only an existing record with status Locked keeps the plate shut. A missing record, or one
    // with another status, falls through to the open state.
    if (unlockZone && unlockZone->PlayerZoneStatus == ZoneStatus::Locked) {
        lockImage->SetActive(true);
        if (!CanUnlock(*dungeon)) {
            state = State::Locked;
            node->GetButton()->interactable = false;
            lockedState->SetActive(true);
            lockedState->Find("levelText")->GetText()->SetText(std::to_string(dungeon->PlayerLevelRequired));
            return;
        }
        state = State::Unlockable;
        node->GetButton()->interactable = true;
        unlockableState->SetActive(true);
        // The unlockable and open layers each have their own picture and name nodes, so the layer
        // being shown is the one filled.
        ShowNameAndPicture(*unlockableState);
        unlockableState->Find("coinsText")
            ->GetText()
            ->SetText(Colorize(WithThousands(dungeon->CoinsRequired), COIN_COLOR));
        unlockableState->Find("gemsText")->GetText()->SetText(Colorize(WithThousands(dungeon->GemsRequired), GEM_COLOR));
        return;
    }
    state = State::Open;
    node->GetButton()->interactable = true;
    openState->SetActive(true);
    ShowNameAndPicture(*openState);
    // A dungeon whose unlock zone has no record counts as played: nothing marks it new.
    openState->Find("newImage")->SetActive(unlockZone && unlockZone->Attempts == 0);
}

// An empty picture name hides the picture node, so no blank image stands beside the name.
void DungeonPlateController::ShowNameAndPicture(Node& stateNode) {
    Node& pictureNode = *stateNode.Find("picture");
    pictureNode.SetActive(!picture.empty());
    pictureNode.GetImage()->sprite = picture;
    stateNode.Find("nameText")->GetText()->SetText(dungeon->DungeonName);
}

void DungeonPlateController::PlayUnlockBurst() {
    unlockBurst->SetActive(true);
    // Raised above the state layers, which are siblings of the burst.
    unlockBurst->SetAsLastSibling();
    unlockBurst->GetAnimator()->SetTrigger("burst");
    World* world = World::Current();
    if (TweenRunner* tweens = world ? world->TryGet<TweenRunner>() : nullptr) {
        // The plate can be destroyed within the second, for example when the list is rebuilt. The
        // call therefore holds a handle rather than a pointer, and it is also linked to the node.
        NodeHandle burst = unlockBurst->Handle();
        tweens
            ->DelayedCall(BURST_SECONDS,
                          [burst] {
                              if (Node* shown = burst.Get()) shown->SetActive(false);
                          })
            .SetLink(*unlockBurst);
    }
}

void DungeonPlateController::OnTap() {
    if (state == State::Open) ChooseDungeon();
    else if (state == State::Unlockable) ShowPurchasePopup();
}

void DungeonPlateController::ChooseDungeon() {
    // Switched off before the panel is told, so a second tap during the glide cannot choose the
    // dungeon again. The plate stays untappable until Setup runs; going back to the list builds
    // new plates instead.
    node->GetButton()->interactable = false;
    openState->Find("newImage")->SetActive(false);
    lockImage->SetActive(false);
    if (panel) panel->OnPlateTap(*this);
}

void DungeonPlateController::ShowPurchasePopup() {
    if (!panel) return;
    DungeonZoneSelectController* select = panel;
    select->GetPurchasePopup().Setup(
        [this, select] {
            // Reads the zone records afresh, so the plate turns open once the unlock zone is no
            // longer locked. The dungeon and picture passed in are this plate's own members, and
            // assigning them to themselves changes nothing.
            Setup(dungeon, picture, *select);
            PlayUnlockBurst();
        },
        dungeon->DungeonID);
}

}  // namespace delvyn
