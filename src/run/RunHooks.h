#pragma once
// The run's calls into features that do not exist yet: the fortune boost, the potion
// overlay, the endless barrier and the clairvoyance rune. Each feature fills its hooks when it is
// wired up; an empty hook does nothing (and says so once), and the value hooks fall back to the
// rules computed from the player record, so a run plays on its own (tests, the simulator). A World
// service.
#include <functional>
#include <string_view>
#include <vector>

#include "content/PotionType.h"
#include "content/QuestType.h"

namespace delvyn {

struct Player;

struct RunHooks {
    static RunHooks& Instance();

    // Boosts and potions.
    std::function<float()> fortuneCoinMultiplier;
    std::function<void(PotionType type, bool shown)> setPotionOverlay;
    std::function<void(bool blocking)> setBarrierBlocking;
    std::function<void()> playClairvoyanceRune;

    // Calls that skip empty hooks.
    void PotionOverlay(PotionType type, bool shown) const;

    // 0.2 + 0.1 x clamp(floor(level / 5), 1, 10) unless a hook says otherwise.
    float FortuneCoinMultiplier() const;

    static float FortuneMultiplierForLevel(int level);
};

}  // namespace delvyn
