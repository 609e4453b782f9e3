#pragma once
// The dungeon selection behind the town's wishing portal (one per World). It lists a plate per
// dungeon of the catalogue (after the endless plate, before the coming-soon plates), unlocks a
// dungeon through its plate's dialog, shows the chosen dungeon's zone map, previews the selected
// zone's deck on the portal and sends the player through it. The replay button re-enters the last
// zone entered (setting "REPLAY_ZONE": 0 none, -1 the endless dungeon, else a zone id).
//
//   dungeonSelect
//     headerText              "SELECT DUNGEON" / "SELECT ZONE"
//     backButton/label
//     listArea                (drag to scroll the plates)
//     plates
//       endlessPlate          (see EndlessDungeonPlateController)
//       dungeonPlate<ID>...   (see DungeonPlateController)
//       comingSoonPlate<N>...
//     plateHolder             (the chosen plate; see DungeonPlateContainerController)
//     zoneMaps
//       zoneMap<ID>..., zoneMapEndless      (see ZoneMapController)
//     portal                  (see PortalController)
//     replayButton/label
//     purchasePopup           (see PurchasePopup)
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/Dungeon.h"
#include "platform/Scene.h"

namespace delvyn {

class AudioPlayerController;
class ContentDocument;
class DungeonPlateContainerController;
class DungeonPlateController;
class EndlessDungeonPlateController;
class NewTopBarController;
class PortalController;
class PurchasePopup;
class ZoneMapController;

struct TownEvents;
class TownExits;
class PopupStack;
class SoundCues;

class DungeonZoneSelectController : public Behaviour {
public:
    static constexpr const char* REPLAY_ZONE = "REPLAY_ZONE";
    static constexpr const char* SELECT_DUNGEON = "SELECT DUNGEON";
    static constexpr const char* SELECT_ZONE = "SELECT ZONE";
    static constexpr int TOTAL_COMING_SOON = 2;
    static constexpr float REPLAY_RESET_SECONDS = 2.0f;
    static constexpr float TUTORIAL_STEP_DELAY = 0.7f;
    static constexpr float PLATE_SPACING = 150.0f;
    static constexpr float SCROLL_MARGIN = 40.0f;

    // Builds the panel under `parent`, hidden until ShowDungeonSelectMenu.
    // The music takes the entered dungeon's songs; the top bar's counters follow an unlock's price.
    DungeonZoneSelectController(Node& parent, TownEvents& events, TownExits& exits, PopupStack& popups, SoundCues& sounds,
                                AudioPlayerController& music, NewTopBarController& topBar);
    ~DungeonZoneSelectController() override;

    static DungeonZoneSelectController& Instance();

    void ShowDungeonSelectMenu(std::function<void()> action);
    // Runs the current close action (the back button on the plate list).
    void Close();
    void FillDungeonList();
    void ClearDungeonList();
    void OnPlateTap(DungeonPlateController& dPlateCont);
    void OnEndlessPlateTap(EndlessDungeonPlateController& plate);
    void BackToDungeonSelect();
    void SetupZoneMapByID(int id);
    void SlideDownZoneMap(int zoneMapID);
    void ResetAllZoneMaps();
    void ShowReplayButton();
    void HideReplayButton();
    void SetReplayZoneID(int id);
    void ResetReplayButton();
    void TapReplayButton();
    void ChangeHeader(bool isDungeon);

    // The picture of the first built-in plate picture whose name contains the dungeon's name in
    // lower case; empty when none does.
    std::string PictureFor(const Dungeon& dungeon) const;

    PurchasePopup& GetPurchasePopup() const { return *purchasePopup; }
    PortalController& GetPortal() const { return *portal; }
    TownEvents& Events() const { return events; }
    TownExits& Exits() const { return exits; }
    SoundCues& Sounds() const { return sounds; }
    AudioPlayerController& Music() const { return music; }
    DungeonPlateContainerController& GetHolder() const { return *holder; }
    ZoneMapController* GetZoneMap(int dungeonID) const;
    const std::vector<std::unique_ptr<DungeonPlateController>>& Plates() const { return plates; }
    EndlessDungeonPlateController* GetEndlessPlate() const { return endlessPlate.get(); }
    int ReplayZoneID() const { return replayZoneID; }
    bool ShouldShowReplay() const { return shouldShowReplay; }
    bool IsOnZoneMap() const { return onZoneMap; }
    Node& Root() const { return *root; }
    // What a drag on the plate list does: moves it within its window.
    void ScrollPlates(float dy);

private:
    void BuildZoneMapsIfNeeded();
    void ArrangePlates();
    void ShowPlatesInView();
    void SetBackAction(std::function<void()> action);
    void ShowZoneMapAfterGlide(int dungeonID);
    Sequence ResetReplayLater();
    Sequence TutorialStepLater();
    std::vector<Node*> TutorialHighlights() const;

    TownEvents& events;
    TownExits& exits;
    SoundCues& sounds;
    AudioPlayerController& music;
    Node* root;
    Node* headerText;
    Node* backButton;
    Node* replayButton;
    Node* plateList;
    Node* zoneMapsNode;
    std::unique_ptr<DungeonPlateContainerController> holder;
    std::unique_ptr<PortalController> portal;
    std::unique_ptr<PurchasePopup> purchasePopup;
    std::map<int, std::unique_ptr<ZoneMapController>> zoneMaps;
    const void* mapsBuiltFor = nullptr;
    std::vector<std::unique_ptr<DungeonPlateController>> plates;
    std::unique_ptr<EndlessDungeonPlateController> endlessPlate;
    std::vector<Node*> comingSoonPlates;
    std::function<void()> closeAction;
    int replayZoneID = 0;
    bool shouldShowReplay = true;
    bool onZoneMap = false;
};

}  // namespace delvyn
