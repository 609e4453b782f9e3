#pragma once
// The run's calls into features that are built on top of it: the shell's
// bars and panels, card backs, boosts and potions. Each feature fills its hooks
// when it is wired up; an empty hook does nothing, and the value hooks fall back to the rules
// computed from the player record, so a run plays on its own (tests, the simulator). A World service.
#include <functional>
#include <string_view>
#include <vector>

#include "content/PotionType.h"
#include "content/QuestType.h"
#include "run/CardBackType.h"

namespace delvyn {

class Node;
struct Player;

struct RunHooks {
    static RunHooks& Instance();


    // Shell: the top bar slides with the dungeon; the slide-out panel hosts the loot screen and
    // the potion screen.
    std::function<void()> slideTopBarDown;
    std::function<void()> slideTopBarUp;
    std::function<void(Node& lootScreen)> spawnLootScreen;
    std::function<void(Node& lootScreen)> slideUpLootScreen;
    std::function<void()> openPotionScreen;

    // Card backs.
    std::function<CardBackType(int cardBackID)> cardBackType;
    std::function<void(int cardBackID)> addCardBackToPlayer;

    // Boosts and potions.
    std::function<float()> fortuneCoinMultiplier;
    std::function<void(PotionType type, bool shown)> setPotionOverlay;
    std::function<void(bool blocking)> setBarrierBlocking;
    std::function<void()> playClairvoyanceRune;

    // Calls that skip empty hooks.
    void PotionOverlay(PotionType type, bool shown) const;
    CardBackType CardBackTypeOf(int cardBackID) const;

    // 0.2 + 0.1 x clamp(floor(level / 5), 1, 10) unless a hook says otherwise.
    float FortuneCoinMultiplier() const;

    // 1 + 0.1 x an owned boost level (coins, experience).
    static float BoostMultiplier(int boostLevel);
    static float FortuneMultiplierForLevel(int level);
};

}  // namespace delvyn
