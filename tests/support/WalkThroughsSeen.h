#pragma once
// A device on which the guide has already walked its player through the town, the first dungeon
// and the run's first-time moments, for tests about what comes after them: nothing dims the
// screen when such a player enters the town or a zone.
#include "app/Platform.h"
#include "tutorial/WalkThroughsSeen.h"

namespace delvyn::test {

inline Platform WithWalkThroughsSeen(Platform platform) {
    MarkWalkThroughsSeen(*platform.settings);
    return platform;
}

}  // namespace delvyn::test
