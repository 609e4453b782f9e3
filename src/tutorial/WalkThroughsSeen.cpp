/*
 * Writes the stored flags that mark the first-session walk-throughs as already given.
 */
#include "tutorial/WalkThroughsSeen.h"

#include "platform/Settings.h"
#include "run/GameflowController.h"

namespace delvyn {

void MarkWalkThroughsSeen(KeyValueStore& settings) {
    // This key and the dungeon's take 2 where the others take 1, so they stay outside the loop.
    settings.SetInt("FIRST_TIME_IN_TOWN_TUTORIAL", 2);
    settings.SetInt("FIRST_TIME_BACK_TUTORIAL", 1);
    settings.SetInt(GameflowController::FIRST_TIME_DUNGEON_TUTORIAL, 2);
    for (const char* key :
         {GameflowController::FIRST_TIME_ENEMY, GameflowController::FIRST_TIME_LOOT, GameflowController::FIRST_TIME_REST,
          GameflowController::FIRST_TIME_COMPLETE, "FIRST_TIME_LOOT_SCREEN"}) {
        settings.SetInt(key, 1);
    }
}

}  // namespace delvyn
