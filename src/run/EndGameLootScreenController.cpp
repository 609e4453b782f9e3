/*
 * Closes a run in one of two ways. With found loot it hands the list to the loot area, which from
 * then on decides when the game goes back to the town. With an empty list, or after a death, it
 * starts a short timed sequence that ends in the town transition itself.
 */
#include "run/EndGameLootScreenController.h"

#include "audio/SoundCues.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "run/EndGameLootAreaController.h"
#include "run/GameflowController.h"
#include "run/RunEvents.h"
#include "run/RunPanels.h"
#include "ui/PopupStack.h"
#include "ui/RequireNode.h"

namespace delvyn {

EndGameLootScreenController::EndGameLootScreenController(Node& screen, EndGameLootAreaController& lootArea,
                                                         Node& dungeonScreen, RunEvents& runEvents, RunPanels& runPanels,
                                                         PopupStack& stack)
    : lootScreen(&screen), area(lootArea), panels(runPanels), popups(stack), dungeon(&dungeonScreen), events(runEvents) {
    // SlideOutUI dereferences the animators of these same four paths without a null check, so the
    // two lists have to stay in step.
    for (const char* path : {"playerCard", "choiceButtons", "playerDeath/deathMark", "deck"})
        RequireAnimator(*dungeon, path);
}

void EndGameLootScreenController::ShowScreen(const std::vector<Loot>& endGameLoot, int zoneID,
                                             InGamePlayerController& pController, InGameLootController& lootController) {
    if (endGameLoot.empty()) {
        hadLoot = false;
        StartSequence(ReturnAfter(RETURN_WAIT));
        return;
    }
    hadLoot = true;
    KeyValueStore& settings = delvyn::Instance<KeyValueStore>();
    // The flag is stored whatever the player's level, while the event goes out at level 1 alone. A
    // player who first arrives here at level 4 stores 1 without the event and does not get it on
    // later visits either.
    if (settings.GetInt(FIRST_TIME_LOOT_SCREEN) == 0) {
        const Player* player = PlayerController::Instance().GetCurrentPlayer();
        if (player && player->Level == 1) events.firstTime.Emit(FIRST_TIME_LOOT_SCREEN, nullptr);
        settings.SetInt(FIRST_TIME_LOOT_SCREEN, 1);
    }
    // The frame plays the opening sounds and shows the screen.
    panels.ShowLootScreen(*lootScreen);
    popups.Guard();
    area.SetupLootArea(endGameLoot, zoneID, pController, lootController);
}

bool EndGameLootScreenController::IsShown() const { return lootScreen->ActiveInHierarchy() && !area.HasLeft(); }

void EndGameLootScreenController::Death() { StartSequence(ReturnAfter(RETURN_WAIT)); }

// The wait is taken by value, so the coroutine keeps its own copy while it is suspended.
Sequence EndGameLootScreenController::ReturnAfter(float seconds) {
    co_await Wait(seconds);
    GameflowController::Instance().TransitionBackToTown();
}

void EndGameLootScreenController::SlideOutUI() {
    for (const char* path : {"playerCard", "choiceButtons", "playerDeath/deathMark", "deck"}) {
        Node& part = RequireNode(*dungeon, path);
        // A hidden part has nothing to slide; its trigger would wait for its next showing.
        if (part.ActiveInHierarchy()) part.GetAnimator()->SetTrigger("end");
    }
}

}  // namespace delvyn
