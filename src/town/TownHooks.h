#pragma once
// The town's calls into features built beside or on top of it: music, the top bar,
// the daily calendar and gifts, card backs, balloons, the quest board, the
// account-link offer. Each feature fills its hooks when it is wired
// up (TownServices does it for the ones in the build); an empty hook is skipped and an empty
// question answers "no", so the town opens and works on its own (tests, early builds). A World
// service.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "content/Gift.h"
#include "content/Zone.h"
#include "platform/SignIn.h"

namespace delvyn {

class Node;

struct TownHooks {
    static TownHooks& Instance();
    // The current world's hooks, or null outside a world that has them.
    static TownHooks* Find();

    // Music: a dungeon's song list (track names).
    std::function<void(const std::vector<std::string>& songs)> loadSongList;

    // The top bar: the town counters counting to the player's coins and gems.
    std::function<void()> updateTownCoins;
    std::function<void()> updateTownGems;

    // Greeting popups: the daily calendar, gifts, the anniversary popup, the account-link offer.
    std::function<bool()> shouldShowDailyLoginPopup;
    std::function<void()> openDailiesMenu;
    std::function<std::optional<Gift>()> giftForPlayer;
    std::function<void(const Gift& gift)> openGiftPopup;
    std::function<void()> showAnniversaryPopup;
    std::function<bool()> shouldShowSyncPopup;
    std::function<void()> showSyncPopup;

    // The platform's game-service user (Google Play Games), when one is signed in.
    std::function<std::optional<SignInIdentity>()> signedInGameUser;

    // Card backs: how many the collection offers, granting one, a remark of the card-back
    // building's keeper in the balloon above it.
    std::function<int()> cardBackCount;
    std::function<void(int cardBackID)> addCardBackToPlayer;
    std::function<void(Node& balloonAnchor)> sayCardBackLine;

    // The quest board.
    std::function<void()> openQuestMenu;

    // Calls that skip empty hooks.
    static void Run(const std::function<void()>& hook);
    static bool Ask(const std::function<bool()>& question);
};

}  // namespace delvyn
