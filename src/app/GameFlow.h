#pragma once
// The one owner of the game's screen changes: entering a zone's run, entering the endless dungeon
// and coming back to the town. It sits above the town and the run and calls both directly; they
// reach it only through the exits they own (TownExits, RunExits). Built before the town and the
// run, which take it at construction, and attached to them once they exist. It also routes the
// back key (the popups first). A World service.
#include <functional>

#include "run/RunExits.h"
#include "town/TownExits.h"

namespace delvyn {

class GameflowController;
class MainOverlayController;
class NewTopBarController;
class PopupStack;
class PortalTransitionController;
class TownController;

class GameFlow final : public TownExits, public RunExits {
public:
    struct Parts {
        GameflowController& run;
        TownController& town;
        PortalTransitionController& transition;
        MainOverlayController& overlay;
        NewTopBarController& topBar;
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

    // The endless run is not built yet: whoever builds it fills these (tests do). Until then the
    // portal shows the endless stand-in page.
    std::function<void()> endlessSetup;
    std::function<void()> endlessStart;

private:
    bool Attached(const char* transition) const;
    void Run(const std::function<void()>& step, const char* name) const;

    PopupStack& popups;
    GameflowController* run = nullptr;
    TownController* town = nullptr;
    PortalTransitionController* transition = nullptr;
    MainOverlayController* overlay = nullptr;
    NewTopBarController* topBar = nullptr;
};

}  // namespace delvyn
