/*
 * Runs the smith's panel as two pages of which one is active at a time, and changes what the back
 * button does along with the page. Setup opens the choice page, a tapped card comes back through
 * GoToUpgradePage, and back from there calls Setup again without the greeting. The smith's lines
 * run as a timed sequence on this behaviour, started only on arrival from town.
 */
#include "town/GearUpgradeMenuController.h"

#include "audio/SoundCues.h"
#include "platform/Random.h"
#include "town/GearSelectMenuController.h"
#include "town/GearUpgradeAreaController.h"
#include "town/TownEvents.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr const char* SHOP = "smith";
// Below the top bar, which stays in view over the panel.
constexpr float HEADER_Y = -640.0f;
}  // namespace

GearUpgradeMenuController::GearUpgradeMenuController(Node& parent, PlayerController& players, SoundCues& cues,
                                                     PotionConfirmMenuController& confirm, NewTopBarController& topBar,
                                                     TownEvents& townEvents, Random& rolls,
                                                     std::function<void()> closePanel)
    : sounds(cues), events(townEvents), random(rolls), close(std::move(closePanel)) {
    root = &UiKit::Panel(parent, "gearMenu", {Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT}, UiPalette::Panel());
    Node& header = UiKit::Label(*root, "headerText", TITLE, {600, 100}, 56);
    header.SetPosition(0, HEADER_Y);
    // Starts without an action; Setup and GoToUpgradePage each install the one for their page.
    backButton = &UiKit::Button(*root, "backButton", "BACK", {200, 90}, {});
    backButton->SetPosition(-400, HEADER_Y);
    Node& smith = UiKit::Icon(*root, "smithPicture", SMITH_PICTURE, {170, 170});
    smith.SetPosition(390, HEADER_Y + 20.0f);
    balloonAnchor = &root->AddChild("balloonAnchor");
    balloonAnchor->SetPosition(230, HEADER_Y + 130.0f);

    select = std::make_unique<GearSelectMenuController>(*root, players);
    area = std::make_unique<GearUpgradeAreaController>(*root, *balloonAnchor, players, sounds, confirm, topBar, events);
    root->SetActive(false);
    AttachTo(*root);
}

// Defined here, where both page classes are complete, because the header only declares them and
// unique_ptr needs the full type to delete them.
GearUpgradeMenuController::~GearUpgradeMenuController() = default;

void GearUpgradeMenuController::SetBackAction(std::function<void()> action) {
    backButton->GetButton()->onTap = std::move(action);
}

void GearUpgradeMenuController::Setup(bool fromTown) {
    root->SetActive(true);
    area->Root().SetActive(false);
    select->Root().SetActive(true);
    select->Setup(*this);
    SetBackAction([this] {
        // Keeps the smith from speaking his remaining lines after the panel has closed.
        StopAllSequences();
        if (close) close();
    });
    if (fromTown) {
        // Ends an earlier visit's lines first, so two sets can't overlap. Returning from the
        // upgrade page skips this block and leaves a running sequence alone.
        StopAllSequences();
        StartSequence(SmithTalks());
    }
}

Sequence GearUpgradeMenuController::SmithTalks() {
    co_await Wait(GREETING_DELAY);
    events.shopkeeperCue.Emit(SHOP, "greeting", *balloonAnchor);
    // Counted from the greeting, so the gear line comes about 6.5 to 12.5 seconds after the menu
    // opens.
    co_await Wait(random.Range(GEAR_LINE_MIN_WAIT, GEAR_LINE_MAX_WAIT));
    events.shopkeeperCue.Emit(SHOP, "gearMenu", *balloonAnchor);
}

void GearUpgradeMenuController::GoToUpgradePage(LootType lootType) {
    select->Root().SetActive(false);
    area->Root().SetActive(true);
    area->Setup(lootType);
    SetBackAction([this] {
        sounds.Play("Generic_Button", 0);
        Setup(false);
    });
}

bool GearUpgradeMenuController::OnUpgradePage() const { return area->Root().ActiveSelf(); }

}  // namespace delvyn
