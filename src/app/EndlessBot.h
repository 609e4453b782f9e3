#pragma once
// A bot that plays endless attempts in an endless sandbox with the real game code, through the
// controls a player has: the dare and flee buttons, the runebook's activation, the shop's list,
// offer pages and confirmation dialog, and taps on the trap's targets while they are up. Its
// policy says when it dares, what it buys and how often it taps a target in time; the taps are
// decided by its own generator, so deciding one never takes a roll from the game's. The endless
// simulator, its benchmark and the tests use it.
#include <memory>
#include <set>

#include "app/EndlessBotPolicy.h"
#include "app/EndlessResult.h"
#include "app/EndlessSandbox.h"
#include "profile/Player.h"

namespace delvyn {

class EndlessShopController;
class Random;

class EndlessBot {
public:
    // Game seconds any one wait may take before the attempt counts as stuck.
    static constexpr double WAIT_LIMIT = 600.0;
    // A shop visit buys at most this many offers (each purchase rebuilds the list).
    static constexpr int PURCHASES_PER_VISIT = 12;

    EndlessBot(EndlessSandbox& sandbox, EndlessBotPolicy policy, std::unique_ptr<Random> skillRolls);

    // Installs the profile the attempts are played on, past its first attempt (the tutorial one).
    void UsePlayer(const Player& player);
    EndlessResult Play();

private:
    struct Tracking;

    bool ShopWaiting() const;
    bool TargetWaiting() const;
    void Watch(Tracking& seen, EndlessResult& result) const;
    void TapTargets(EndlessResult& result);
    void Shop(Tracking& seen, EndlessResult& result);
    // The list index of the offer the policy buys next; -1 when none.
    int ChooseOffer(const EndlessShopController& shop) const;
    bool BuyOffer(EndlessShopController& shop, int index);
    void ActivateRunes(EndlessResult& result);
    bool Healthy() const;
    void Settle(double seconds);

    EndlessSandbox& sandbox;
    EndlessBotPolicy policy;
    std::unique_ptr<Random> rolls;
    int trapsJudged = -1;  // the trap game whose targets `judged` holds
    std::set<int> judged;  // its targets already tapped or let go
};

}  // namespace delvyn
