#pragma once
// The end of a run: the run's screen parts slide away, and a run left alive with gear opens the
// loot screen (EndGameLootAreaController); without gear, or after a death, the game goes back to
// the town a second later.
#include <vector>

#include "content/Loot.h"
#include "platform/Scene.h"

namespace delvyn {

class EndGameLootAreaController;
class InGameLootController;
class InGamePlayerController;
class PopupStack;
class RunPanels;
struct RunEvents;

class EndGameLootScreenController : public SequenceOwner {
public:
    static constexpr const char* FIRST_TIME_LOOT_SCREEN = "FIRST_TIME_LOOT_SCREEN";
    static constexpr float RETURN_WAIT = 1.0f;

    EndGameLootScreenController(Node& lootScreen, EndGameLootAreaController& area, Node& dungeon, RunEvents& events,
                                RunPanels& panels, PopupStack& popups);

    void ShowScreen(const std::vector<Loot>& endGameLoot, int zoneID, InGamePlayerController& pController,
                    InGameLootController& lootController);
    void Death();
    void SlideOutUI();

    // Whether the last run left with gear (the town reads it on return).
    bool hadLoot = false;
    // On screen from its opening until the player has walked out of it (its node stays on under
    // the raised panel until the next menu takes its place).
    bool IsShown() const;
    Node& Root() const { return *lootScreen; }

private:
    Sequence ReturnAfter(float seconds);

    Node* lootScreen;
    EndGameLootAreaController& area;
    RunPanels& panels;
    PopupStack& popups;
    Node* dungeon;
    RunEvents& events;
};

}  // namespace delvyn
