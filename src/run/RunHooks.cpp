#include "run/RunHooks.h"

#include <algorithm>

#include "platform/EmptyHook.h"
#include "platform/World.h"
#include "profile/PlayerController.h"

namespace delvyn {

RunHooks& RunHooks::Instance() { return delvyn::Instance<RunHooks>(); }

void RunHooks::PotionOverlay(PotionType type, bool shown) const {
    if (setPotionOverlay) setPotionOverlay(type, shown);
    else ReportEmptyHook("RunHooks::setPotionOverlay");
}

namespace {
const Player* CurrentPlayer() {
    World* world = World::Current();
    PlayerController* players = world ? world->TryGet<PlayerController>() : nullptr;
    return players && players->HasCurrentPlayer() ? players->GetCurrentPlayer() : nullptr;
}
}  // namespace

float RunHooks::FortuneMultiplierForLevel(int level) {
    const int step = std::clamp(level / 5, 1, 10);
    return 0.2f + 0.1f * static_cast<float>(step);
}

float RunHooks::FortuneCoinMultiplier() const {
    if (fortuneCoinMultiplier) return fortuneCoinMultiplier();
    const Player* player = CurrentPlayer();
    return FortuneMultiplierForLevel(player ? player->Level : 1);
}

}  // namespace delvyn
