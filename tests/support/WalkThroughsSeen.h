#pragma once
// A device on which the guide has already walked its player through the town, the first dungeon
// and the run's first-time moments, for tests about what comes after them: nothing dims the
// screen when such a player enters the town or a zone.
#include "app/Platform.h"

namespace delvyn::test {

inline Platform WithWalkThroughsSeen(Platform platform) {
    KeyValueStore& settings = *platform.settings;
    settings.SetInt("FIRST_TIME_IN_TOWN_TUTORIAL", 2);
    settings.SetInt("FIRST_TIME_BACK_TUTORIAL", 1);
    settings.SetInt("FIRST_TIME_DUNGEON_TUTORIAL", 2);
    for (const char* key :
         {"FIRST_TIME_ENEMY", "FIRST_TIME_LOOT", "FIRST_TIME_REST", "FIRST_TIME_COMPLETE", "FIRST_TIME_LOOT_SCREEN"}) {
        settings.SetInt(key, 1);
    }
    return platform;
}

}  // namespace delvyn::test
