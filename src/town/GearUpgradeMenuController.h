#pragma once
// The blacksmith's menu in the slide-out panel: the gear choice page and the upgrade page, the
// smith and the back button. From town the smith greets the player and, a while later, talks
// about the gear (the cues go to TownEvents::shopkeeperCue with the balloon's anchor). The back
// button closes the panel from the choice page and returns to the choice from the upgrade page.
// Built by the town's smith services, registered for SlideOutMenu::Gear.
//
//   gearMenu
//     headerText              "BLACKSMITH"
//     backButton/label
//     smithPicture
//     balloonAnchor
//     gearSelect              (see GearSelectMenuController)
//     upgradeArea             (see GearUpgradeAreaController)
#include <functional>
#include <memory>

#include "content/LootType.h"
#include "platform/Scene.h"

namespace delvyn {

class GearSelectMenuController;
class GearUpgradeAreaController;
class NewTopBarController;
class PlayerController;
class PotionConfirmMenuController;
class Random;
class SoundCues;
struct TownEvents;

class GearUpgradeMenuController : public Behaviour {
public:
    static constexpr const char* TITLE = "BLACKSMITH";
    static constexpr const char* SMITH_PICTURE = "shopkeeper_smith";
    static constexpr float GREETING_DELAY = 0.5f;
    static constexpr float GEAR_LINE_MIN_WAIT = 6.0f;
    static constexpr float GEAR_LINE_MAX_WAIT = 12.0f;

    // Builds the menu under `parent`, hidden; `close` closes the slide-out panel.
    GearUpgradeMenuController(Node& parent, PlayerController& players, SoundCues& sounds,
                              PotionConfirmMenuController& confirm, NewTopBarController& topBar, TownEvents& events,
                              Random& random, std::function<void()> close);
    ~GearUpgradeMenuController() override;

    void Setup(bool fromTown);
    void GoToUpgradePage(LootType lootType);

    Node& Root() const { return *root; }
    Node& BalloonAnchor() const { return *balloonAnchor; }
    GearSelectMenuController& Select() const { return *select; }
    GearUpgradeAreaController& Area() const { return *area; }
    bool OnUpgradePage() const;

private:
    Sequence SmithTalks();
    void SetBackAction(std::function<void()> action);

    SoundCues& sounds;
    TownEvents& events;
    Random& random;
    std::function<void()> close;
    Node* root;
    Node* backButton;
    Node* balloonAnchor;
    std::unique_ptr<GearSelectMenuController> select;
    std::unique_ptr<GearUpgradeAreaController> area;
};

}  // namespace delvyn
