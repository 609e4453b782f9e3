/*
 * Holds the installed gift list and searches it for the current player's next gift. The search
 * only reads: the same gift comes back until the player service reports its name as claimed, it
 * expires or the list is replaced.
 */
#include "profile/GiftController.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/World.h"
#include "profile/ListStrings.h"
#include "profile/Player.h"
#include "profile/PlayerController.h"

namespace delvyn {

GiftController::GiftController(const PlayerController& playerService, const Clock& gameClock)
    : players(playerService), clock(gameClock) {}

GiftController& GiftController::Instance() { return delvyn::Instance<GiftController>(); }

void GiftController::SetGifts(std::vector<Gift> list) { gifts = std::move(list); }

bool GiftController::IsFor(const Gift& gift, int playerID) const {
    if (gift.IsGlobal) return true;
    // A list that does not read names nobody.
    const std::optional<std::vector<int>> listed = ListStrings::ReadInts(gift.Players);
    return listed && std::find(listed->begin(), listed->end(), playerID) != listed->end();
}

std::optional<Gift> GiftController::DoesPlayerGetGift() const {
    // Without a player there is nobody to check claims or ids against, so no gift is offered.
    const Player* player = players.PeekPlayer();
    if (!player) return std::nullopt;
    const DateTime now = clock.UtcNow();
    for (const Gift& gift : gifts) {
        if (players.HasGiftByGiftName(gift.Name)) continue;
        // A gift is already over at the exact moment of its expiration date, compared in UTC.
        if (now >= gift.ExpirationDate) continue;
        if (IsFor(gift, player->PlayerID)) return gift;
    }
    return std::nullopt;
}

}  // namespace delvyn
