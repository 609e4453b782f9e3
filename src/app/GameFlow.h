#pragma once
// The one owner of the game's screen changes: entering a zone's run, entering the endless dungeon
// and coming back to the town. It sits above the town and the run and calls both directly; they
// reach it only through the exits they own (TownExits, RunExits). It also answers what the shell's
// widgets ask of the game (ShellRequests: the account link offer, the endless shortcut, the
// equipped-item popup). Built before the shell, the town and the run, which take it at
// construction, and attached to them once they exist. It also routes the back key (the popups
// first). A World service.
#include <functional>

#include "content/LootType.h"
#include "run/RunExits.h"
#include "shell/ShellRequests.h"
#include "town/TownExits.h"

namespace delvyn {

class EndlessGameflowController;
class EquippedLootController;
class GameflowController;
class MainOverlayController;
class NewTopBarController;
class PopupStack;
class PortalController;
class PortalTransitionController;
class SyncPlayerPopupController;
class TownController;

class GameFlow final : public TownExits, public RunExits, public ShellRequests {
public:
    struct Parts {
        GameflowController& run;
        TownController& town;
        PortalTransitionController& transition;
        MainOverlayController& overlay;
        NewTopBarController& topBar;
        PortalController& portal;
        EquippedLootController& equipped;
        SyncPlayerPopupController& linkOffer;
        // The endless attempt; without it the portal shows the endless stand-in page.
        EndlessGameflowController* endless = nullptr;
    };

    explicit GameFlow(PopupStack& stack) : popups(stack) {}
    void Attach(Parts parts);

    // The back key: closes the top popup. With none open the screens have no back step yet.
    void Back();

    bool EnterZone(const Zone& zone) override;
    bool EndlessOpen() const override;
    void EnterEndless(bool setUpNow) override;
    void ReturnToTown() override;
    void LeaveTown() override;

    void OpenAccountLinkOffer() override;
    void StartEndless() override;
    void ShowEquipped(LootType slot) override;

    // What the town's tests put in the endless attempt's place (they come first); the attempt
    // itself comes with Attach.
    std::function<void()> endlessSetup;
    std::function<void()> endlessStart;

private:
    bool Attached(const char* transition) const;
    void Run(const std::function<void()>& step, const char* name) const;
    bool SetUpEndless();
    void StartEndlessAttempt();

    PopupStack& popups;
    GameflowController* run = nullptr;
    TownController* town = nullptr;
    PortalTransitionController* transition = nullptr;
    MainOverlayController* overlay = nullptr;
    NewTopBarController* topBar = nullptr;
    PortalController* portal = nullptr;
    EquippedLootController* equipped = nullptr;
    SyncPlayerPopupController* linkOffer = nullptr;
    EndlessGameflowController* endless = nullptr;
};

}  // namespace delvyn
