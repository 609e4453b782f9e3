/*
 * Runs the dungeon selection screen, which moves between a scrolling list of plates and the zone
 * map of the chosen dungeon. ShowDungeonSelectMenu resets everything and fills the list; a plate
 * tap prepares the map, hands the plate to the holder and empties the list, and the map slides
 * down once the plate has arrived. BackToDungeonSelect undoes this and builds the list anew. The
 * back button's action is swapped at each step, so it closes the screen from the list and returns
 * to the list from a map. A replay button offers the zone id kept in the settings.
 */
#include "town/DungeonZoneSelectController.h"
#include "audio/SoundCues.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

#include <algorithm>

#include "content/AssetStorage.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "town/DungeonPlateContainerController.h"
#include "town/DungeonPlateController.h"
#include "town/EndlessDungeonPlateController.h"
#include "town/PortalController.h"
#include "town/PurchasePopup.h"
#include "town/TownEvents.h"
#include "town/TownHooks.h"
#include "town/TownTutorialState.h"
#include "town/ZoneMapController.h"

namespace delvyn {

namespace {
constexpr const char* PLATE_PICTURE_PREFIX = "plate_";
// Below the top bar, which stays in view over the panel.
constexpr float HEADER_Y = -640.0f;
// Centre of the first plate, not its upper edge; y grows downward.
constexpr float LIST_TOP = -530.0f;
constexpr float LIST_VIEW_HEIGHT = 1015.0f;

Node& AddLabelledButton(Node& parent, const char* name, Vec2 position, Vec2 size, const char* label,
                        std::function<void()> onTap) {
    Node& button = parent.AddChild(name);
    button.SetPosition(position);
    button.SetSize(size);
    button.AddImage(UiKit::BUTTON).tint = UiPalette::Button();
    button.AddButton(std::move(onTap));
    Node& text = button.AddChild("label");
    text.SetSize(size - Vec2{20, 20});
    text.AddText(label);
    return button;
}

// The cast to unsigned char matters because tolower is undefined for negative values, which a
// plain char can hold for non-ASCII bytes.
std::string LowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}
}  // namespace

DungeonZoneSelectController::DungeonZoneSelectController(Node& parent, TownEvents& townEvents, TownExits& townExits,
                                                         PopupStack& popups, SoundCues& cues,
                                                         AudioPlayerController& musicPlayer, NewTopBarController& topBar)
    : events(townEvents), exits(townExits), sounds(cues), music(musicPlayer) {
    root = &parent.AddChild("dungeonSelect");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);

    headerText = &root->AddChild("headerText");
    headerText->SetPosition(0, HEADER_Y);
    headerText->SetSize(700, 100);
    headerText->AddText(SELECT_DUNGEON).SetFontSize(56);
    backButton = &AddLabelledButton(*root, "backButton", {-400, HEADER_Y}, {200, 90}, "BACK", {});

    Node& listArea = root->AddChild("listArea");
    // Centres the drag area so that its upper edge meets the first plate's: -530 + 507.5 - 65
    // gives -87.5, and half the view height above that is -595, the same as -530 - 65.
    listArea.SetPosition(0, LIST_TOP + LIST_VIEW_HEIGHT * 0.5f - DungeonPlateController::HEIGHT * 0.5f);
    listArea.SetSize(DungeonPlateController::WIDTH, LIST_VIEW_HEIGHT);
    listArea.AddDragHandler([this](float, float dy) { ScrollPlates(dy); });
    plateList = &root->AddChild("plates");
    plateList->SetSize(DungeonPlateController::WIDTH, LIST_VIEW_HEIGHT);

    holder = std::make_unique<DungeonPlateContainerController>(*root);
    holder->Root().SetPosition(0, LIST_TOP);
    zoneMapsNode = &root->AddChild("zoneMaps");
    zoneMapsNode->SetPosition(0, -20);
    zoneMapsNode->SetSize(ZoneMapController::FRAME_WIDTH, ZoneMapController::FRAME_HEIGHT);
    // The portal must exist before the zone maps, which take a reference to it.
    portal = std::make_unique<PortalController>(*root, *this);
    portal->Root().SetPosition(0, 740);
    // The endless map does not depend on the dungeon catalogue, so it is built once here and kept
    // when the other maps are rebuilt.
    zoneMaps[ZoneMapController::ENDLESS_DUNGEON_ID] = std::make_unique<ZoneMapController>(*zoneMapsNode, *portal);

    // In the header row, opposite the back button: the plate list may run down to the portal.
    replayButton = &AddLabelledButton(*root, "replayButton", {400, HEADER_Y}, {200, 90}, "REPLAY",
                                      [this] { TapReplayButton(); });
    replayButton->SetActive(false);
    purchasePopup = std::make_unique<PurchasePopup>(*root, popups, topBar);

    root->SetActive(false);
    AttachTo(*root);
}

DungeonZoneSelectController::~DungeonZoneSelectController() = default;

DungeonZoneSelectController& DungeonZoneSelectController::Instance() {
    return delvyn::Instance<DungeonZoneSelectController>();
}

// Puts the screen back to its starting state whatever it showed before. The purchase popup is
// exited ahead of FillDungeonList, because its unlock callback points at a plate that the refill
// destroys. The holder is cleared too, which also stops a glide still under way.
void DungeonZoneSelectController::ShowDungeonSelectMenu(std::function<void()> action) {
    root->SetActive(true);
    closeAction = std::move(action);
    SetBackAction([this] { Close(); });
    ChangeHeader(true);
    purchasePopup->ExitButton();
    ResetAllZoneMaps();
    portal->BackToDungeonSelect();
    holder->Clear();
    onZoneMap = false;
    FillDungeonList();
    ShowReplayButton();
}

void DungeonZoneSelectController::Close() {
    if (closeAction) {
        // A copy is called because the action may lead back to ShowDungeonSelectMenu, which would
        // replace closeAction while it is running.
        std::function<void()> action = closeAction;
        action();
    }
}

void DungeonZoneSelectController::SetBackAction(std::function<void()> action) {
    backButton->GetButton()->onTap = std::move(action);
}

void DungeonZoneSelectController::ChangeHeader(bool isDungeon) {
    headerText->GetText()->SetText(isDungeon ? SELECT_DUNGEON : SELECT_ZONE);
}

// Gives the first built-in picture whose name starts with the prefix and contains the dungeon's
// name in lower case, or an empty string for no picture. "Crypt" finds "plate_crypt" but not
// "plate_Crypt", since the picture's own name is compared as it stands.
std::string DungeonZoneSelectController::PictureFor(const Dungeon& dungeon) const {
    const std::string name = LowerCase(dungeon.DungeonName);
    for (const Sprite& picture : AssetStorage::Instance().GetBuiltInPictures()) {
        if (picture.name.rfind(PLATE_PICTURE_PREFIX, 0) != 0) continue;
        if (picture.name.find(name) != std::string::npos) return picture.name;
    }
    return {};
}

// ---- The plate list ----

void DungeonZoneSelectController::FillDungeonList() {
    ClearDungeonList();
    // The endless plate is left out only while the first-visit key is 1 or less and the player is
    // still level one; in that case the tutorial is told instead.
    if (TownTutorialState::FirstVisitKey() > 1 || !TownTutorialState::PlayerIsLevelOne()) {
        endlessPlate = std::make_unique<EndlessDungeonPlateController>(*plateList);
        endlessPlate->Setup(*this);
    } else {
        // Sent before the dungeon plates are added. The highlights name the list node itself, so
        // plates added to it afterwards are covered as well.
        events.firstDungeonSelect.Emit(TutorialHighlights());
    }
    // The order of creation is the order on screen, because ArrangePlates walks the children:
    // endless first, then the dungeons, then the coming-soon plates.
    for (const auto& dungeon : AssetStorage::Instance().GetDungeons()) {
        auto plate = std::make_unique<DungeonPlateController>(*plateList, dungeon);
        plate->Setup(dungeon, PictureFor(*dungeon), *this);
        plates.push_back(std::move(plate));
    }
    for (int i = 0; i < TOTAL_COMING_SOON; ++i) {
        Node& soon = plateList->AddChild("comingSoonPlate" + std::to_string(i));
        soon.SetSize(DungeonPlateController::WIDTH, DungeonPlateController::HEIGHT);
        soon.AddImage(UiKit::PANEL).tint = UiPalette::ButtonMuted();
        Node& label = soon.AddChild("label");
        label.SetSize(soon.Size());
        label.AddText("COMING SOON");
        comingSoonPlates.push_back(&soon);
    }
    ArrangePlates();
}

// The controllers do not remove their own nodes, so the list's children are destroyed as well. A
// plate that should survive must already have been moved under another parent. Scrolling returns
// to the top.
void DungeonZoneSelectController::ClearDungeonList() {
    plates.clear();
    endlessPlate.reset();
    comingSoonPlates.clear();
    plateList->DestroyChildren();
    plateList->SetPosition(0, 0);
}

void DungeonZoneSelectController::ArrangePlates() {
    float y = LIST_TOP;
    for (const auto& child : plateList->Children()) {
        child->SetPosition(0, y);
        y += PLATE_SPACING;
    }
    ShowPlatesInView();
}

// Plates scrolled past the list's window are put away instead of running under the portal.
void DungeonZoneSelectController::ShowPlatesInView() {
    // A plate shows while its centre is inside the window, so the last one may peek out by a little.
    const float lowestCentre = LIST_TOP + LIST_VIEW_HEIGHT - DungeonPlateController::HEIGHT * 0.5f;
    // Adds the list's scroll offset to each plate's own place. The window runs from -530 to 420,
    // with one pixel of slack at both ends for rounding.
    for (const auto& child : plateList->Children()) {
        const float centre = child->Position().y + plateList->Position().y;
        child->SetActive(centre >= LIST_TOP - 1.0f && centre <= lowestCentre + 1.0f);
    }
}

void DungeonZoneSelectController::ScrollPlates(float dy) {
    const float content = static_cast<float>(plateList->ChildCount()) * PLATE_SPACING + SCROLL_MARGIN;
    // The offset runs from this value up to 0. Content 1500 tall may move up by 485, since 1015 -
    // 1500 is -485; content shorter than the view gives 0, so the list stays put.
    const float lowest = std::min(0.0f, LIST_VIEW_HEIGHT - content);
    plateList->SetPosition(0, std::clamp(plateList->Position().y + dy, lowest, 0.0f));
    ShowPlatesInView();
}

std::vector<Node*> DungeonZoneSelectController::TutorialHighlights() const {
    return {plateList, zoneMapsNode, &portal->Root()};
}

// ---- Choosing a dungeon ----

void DungeonZoneSelectController::OnPlateTap(DungeonPlateController& dPlateCont) {
    // A plate no longer in the list, such as one already given to the holder, is ignored. The
    // search also finds the owning pointer, which has to be moved out.
    auto found = std::find_if(plates.begin(), plates.end(), [&](const auto& p) { return p.get() == &dPlateCont; });
    if (found == plates.end()) return;
    HideReplayButton();
    sounds.Play("Generic_Button", 4);
    SetBackAction([this] {
        sounds.Play("Generic_Button", 4);
        BackToDungeonSelect();
    });
    const int dungeonID = dPlateCont.GetDungeon().DungeonID;
    // Prepared before the glide starts, because the arrival action slides this map down and
    // SlideDownZoneMap does not build one.
    SetupZoneMapByID(dungeonID);
    portal->SwitchToNormalSprite();
    std::unique_ptr<DungeonPlateController> chosen = std::move(*found);
    // Removes the empty pointer left behind by the move.
    plates.erase(found);
    holder->Hold(std::move(chosen), [this, dungeonID] { ShowZoneMapAfterGlide(dungeonID); });
    // Has to follow Hold, which moves the chosen plate's node out of the list; the other way
    // round, the node would be destroyed with the rest.
    ClearDungeonList();
}

void DungeonZoneSelectController::OnEndlessPlateTap(EndlessDungeonPlateController& plate) {
    if (endlessPlate.get() != &plate) return;
    HideReplayButton();
    sounds.Play("Generic_Button", 4);
    SetBackAction([this] {
        sounds.Play("Generic_Button", 4);
        BackToDungeonSelect();
    });
    SetupZoneMapByID(ZoneMapController::ENDLESS_DUNGEON_ID);
    portal->SwitchToEndlessSprite();
    // The move empties endlessPlate, so the clearing below drops the remaining plates and leaves
    // this one with the holder.
    holder->Hold(std::move(endlessPlate), [this] { ShowZoneMapAfterGlide(ZoneMapController::ENDLESS_DUNGEON_ID); });
    ClearDungeonList();
}

// Runs when the plate reaches the holder's centre, so the header and the map change only then.
// During the first visit it also starts the delayed tutorial step.
void DungeonZoneSelectController::ShowZoneMapAfterGlide(int dungeonID) {
    onZoneMap = true;
    ChangeHeader(false);
    SlideDownZoneMap(dungeonID);
    if (TownTutorialState::InFirstVisit()) StartSequence(TutorialStepLater());
}

Sequence DungeonZoneSelectController::TutorialStepLater() {
    co_await Wait(TUTORIAL_STEP_DELAY);
    events.tutorialStepDone.Emit();
}

void DungeonZoneSelectController::BackToDungeonSelect() {
    SetBackAction([this] { Close(); });
    ResetAllZoneMaps();
    ChangeHeader(true);
    // Also stops a glide in progress, so pressing back early keeps the map from sliding down over
    // the list.
    holder->Clear();
    portal->BackToDungeonSelect();
    onZoneMap = false;
    FillDungeonList();
}

// ---- Zone maps ----

void DungeonZoneSelectController::BuildZoneMapsIfNeeded() {
    AssetStorage& catalogue = AssetStorage::Instance();
    const void* content = catalogue.GetContent().get();
    if (content == mapsBuiltFor) return;
    for (auto it = zoneMaps.begin(); it != zoneMaps.end();) {
        if (it->first == ZoneMapController::ENDLESS_DUNGEON_ID) {
            ++it;
            continue;
        }
        // The node is reached through the map's controller, so it goes before the entry is erased.
        it->second->Root().Destroy();
        it = zoneMaps.erase(it);
    }
    for (const auto& dungeon : catalogue.GetDungeons()) {
        // The endless map is already in the table, so a dungeon carrying its id is passed over
        // too.
        if (zoneMaps.count(dungeon->DungeonID)) continue;  // the first of two equal ids wins
        zoneMaps[dungeon->DungeonID] = std::make_unique<ZoneMapController>(*zoneMapsNode, *dungeon, *portal);
    }
    mapsBuiltFor = content;
}

ZoneMapController* DungeonZoneSelectController::GetZoneMap(int dungeonID) const {
    auto found = zoneMaps.find(dungeonID);
    return found == zoneMaps.end() ? nullptr : found->second.get();
}

// Does nothing beyond the build when the id has no map.
void DungeonZoneSelectController::SetupZoneMapByID(int id) {
    BuildZoneMapsIfNeeded();
    if (ZoneMapController* map = GetZoneMap(id)) map->Setup();
}

void DungeonZoneSelectController::SlideDownZoneMap(int zoneMapID) {
    if (ZoneMapController* map = GetZoneMap(zoneMapID)) map->SlideDown();
}

void DungeonZoneSelectController::ResetAllZoneMaps() {
    for (const auto& [id, map] : zoneMaps) map->ResetMap();
}

// ---- Replay ----

void DungeonZoneSelectController::SetReplayZoneID(int id) {
    replayZoneID = id;
    TownTutorialState::Settings().SetInt(REPLAY_ZONE, id);
    StartSequence(ResetReplayLater());
}

Sequence DungeonZoneSelectController::ResetReplayLater() {
    co_await Wait(REPLAY_RESET_SECONDS);
    ResetReplayButton();
}

void DungeonZoneSelectController::ResetReplayButton() {
    // Until this is set, ShowReplayButton keeps the button hidden even if the settings hold a
    // zone.
    shouldShowReplay = true;
    replayButton->SetActive(true);
}

void DungeonZoneSelectController::ShowReplayButton() {
    // An absent setting reads as 0, which means there is nothing to replay. With -1 the portal
    // takes its endless look after a delay, and with another id, such as 12, its normal one at
    // once.
    const int zone = TownTutorialState::Settings().GetInt(REPLAY_ZONE, 0);
    if (zone == 0 || !shouldShowReplay) {
        HideReplayButton();
        return;
    }
    replayButton->SetActive(true);
    if (zone == -1) portal->SwitchToEndlessSpriteAfter(PortalController::ENDLESS_LOOK_DELAY);
    else portal->SwitchToNormalSprite();
}

void DungeonZoneSelectController::HideReplayButton() { replayButton->SetActive(false); }

void DungeonZoneSelectController::TapReplayButton() {
    const int zone = TownTutorialState::Settings().GetInt(REPLAY_ZONE, 0);
    if (zone == 0) return;
    // The zone must be selected first, because the portal then travels to whatever is selected. No
    // plate or zone map is involved.
    portal->SetCurrentSelectedExternal(zone);
    portal->GoToCurrentSelectedZone();
}

}  // namespace delvyn
