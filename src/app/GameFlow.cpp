#include "app/GameFlow.h"

#include "common/DebugLog.h"
#include "endless/EndlessGameflowController.h"
#include "online/SyncPlayerPopupController.h"
#include "run/EquippedLootController.h"
#include "run/GameflowController.h"
#include "shell/MainOverlayController.h"
#include "shell/NewTopBarController.h"
#include "town/PortalController.h"
#include "town/PortalTransitionController.h"
#include "town/TownController.h"
#include "ui/PopupStack.h"

namespace delvyn {

void GameFlow::Attach(Parts parts) {
    run = &parts.run;
    town = &parts.town;
    transition = &parts.transition;
    overlay = &parts.overlay;
    topBar = &parts.topBar;
    portal = &parts.portal;
    equipped = &parts.equipped;
    linkOffer = &parts.linkOffer;
    endless = parts.endless;
}

bool GameFlow::Attached(const char* what) const {
    if (run) return true;
    DebugLog::Developer(std::string("GAME FLOW: ") + what + " before the town and the run are attached");
    return false;
}

void GameFlow::Run(const std::function<void()>& step, const char* name) const {
    if (step) step();
    else DebugLog::Developer(std::string("GAME FLOW: no endless run to ") + name);
}

// The deck is laid out while the town still shows; the town steps aside under the portal's fade
// and the cards are dealt once the zoom is through.
bool GameFlow::EnterZone(const Zone& zone) {
    if (!Attached("entering a zone") || !run->Setup(zone)) return false;
    transition->ZoomIn(
        false,
        [this] {
            town->LeaveTown();
            topBar->SetupDungeonTopBar();
        },
        [this] { run->StartDungeon(); });
    return true;
}

// A stand-in put in the attempt's place comes first; the attempt is open when its content reads.
bool GameFlow::EndlessOpen() const { return endlessSetup || (endless && endless->HasContent()); }

bool GameFlow::SetUpEndless() {
    if (endlessSetup || !endless) {
        Run(endlessSetup, "set up");
        return true;
    }
    return endless->Setup();
}

void GameFlow::StartEndlessAttempt() {
    if (endlessStart || !endless) Run(endlessStart, "start");
    else endless->StartDungeon();
}

void GameFlow::EnterEndless(bool setUpNow) {
    if (!Attached("entering the endless dungeon")) return;
    if (!EndlessOpen()) {
        town->ShowPlaceholderPage("ENDLESS DUNGEON");
        return;
    }
    if (setUpNow && !SetUpEndless()) {
        town->ShowPlaceholderPage("ENDLESS DUNGEON");
        return;
    }
    transition->ZoomIn(
        true,
        [this, setUpNow] {
            town->LeaveTown();
            if (!setUpNow) SetUpEndless();
            topBar->SetupEndlessTopBar();
        },
        [this] { StartEndlessAttempt(); });
}

// The town's music first, then the portal closes over the dungeon; the town and its bars are under
// the cover when it lifts, and the town greets the player when the zoom is over.
// An endless attempt leaves through the portal's endless look, while its table still shows.
void GameFlow::ReturnToTown() {
    if (!Attached("returning to the town")) return;
    const bool fromEndless = endless && endless->ScreenShown();
    town->BeforeEnterTown();
    transition->ZoomOut(
        fromEndless,
        [this] {
            town->Root().SetActive(true);
            overlay->Setup();
        },
        [this] { town->EnterTown(); });
}

void GameFlow::Back() {
    if (!popups.Back()) DebugLog::Developer("BACK: no popup open, and the screens have no back step yet");
}

void GameFlow::LeaveTown() {
    if (Attached("leaving the town")) town->LeaveTown();
}

void GameFlow::OpenAccountLinkOffer() {
    if (Attached("opening the account link offer")) linkOffer->Show();
}

// The portal plays the endless music first, then comes back here through EnterEndless.
void GameFlow::StartEndless() {
    if (Attached("starting the endless dungeon")) portal->StartEndlessDirectly();
}

void GameFlow::ShowEquipped(LootType slot) {
    if (Attached("showing the equipped gear")) equipped->ShowEquippedWeapon(slot);
}

}  // namespace delvyn
