#pragma once
// The town's calls into features built beside or on top of it: the daily calendar and gifts,
// card backs, balloons, the quest board. Each feature fills its hooks when it is wired
// up (TownServices does it for the ones in the build); an empty hook is skipped (and says so once) and an
// empty question answers "no", so the town opens and works on its own (tests, early builds). A World
// service.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Gift.h"
#include "content/Zone.h"
#include "platform/EmptyHook.h"

namespace delvyn {

class Node;

struct TownHooks {
    static TownHooks& Instance();
    // The current world's hooks, or null outside a world that has them.
    static TownHooks* Find();

    // Greeting popups: the daily calendar and gifts.
    std::function<bool()> shouldShowDailyLoginPopup;
    std::function<void()> openDailiesMenu;
    std::function<std::optional<Gift>()> giftForPlayer;
    std::function<void(const Gift& gift)> openGiftPopup;

    // Card backs: how many the collection offers, granting one, a remark of the card-back
    // building's keeper in the balloon above it.
    std::function<int()> cardBackCount;
    std::function<void(int cardBackID)> addCardBackToPlayer;
    std::function<void(Node& balloonAnchor)> sayCardBackLine;

    // The quest board.
    std::function<void()> openQuestMenu;

    // Whether the feature behind a hook is there; an empty hook says so once on the developer log.
    template <class Signature>
    static bool Filled(const std::function<Signature>& hook, std::string_view name) {
        if (!hook) ReportEmptyHook(name);
        return static_cast<bool>(hook);
    }
    // Calls that skip empty hooks (and say so once); an empty question answers "no".
    static void Run(const std::function<void()>& hook, std::string_view name);
    static bool Ask(const std::function<bool()>& question, std::string_view name);
};

}  // namespace delvyn
