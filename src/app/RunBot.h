#pragma once
// A bot that plays campaign runs in a run sandbox with the real game code, the way a player would
// through the run's controls: it flips on while its health is above the policy's threshold and
// leaves otherwise, replays a completed deck a set number of times, and on the
// loot screen sells every item (or leaves them), after putting on the finds that beat the worn
// gear when its policy says so; in a boss's zone it may drink its Endurance and Berserker potions
// through the run's potion menu when it would otherwise flee. The simulator, the campaign bot and the benchmark use it.
#include "content/Loot.h"
#include "content/PotionType.h"
#include "content/Zone.h"
#include "profile/Player.h"
#include "app/RunBotPolicy.h"
#include "app/RunResult.h"
#include "app/RunSandbox.h"

namespace delvyn {

class RunBot {
public:
    static constexpr double RUN_TIME_LIMIT = 3600.0;

    RunBot(RunSandbox& sandbox, RunBotPolicy policy);

    // Installs the player the next runs start as. The profile's later changes (coins, levels,
    // statistics, a finished zone) do not change how a run plays, so runs go on from there.
    void UsePlayer(const Player& player);
    RunResult Play(const Zone& zone);

private:
    bool Decide();
    // Drinks every owned Endurance and Berserker potion; true when one was drunk.
    bool DrinkPotions();
    bool Drink(PotionType type);
    void SellLoot(RunResult& result);
    // True when the found item is a weapon or armour stronger than the worn one with its upgrade.
    bool Stronger(const Loot& found) const;
    void WaitForNextItem();

    RunSandbox& sandbox;
    RunBotPolicy policy;
};

}  // namespace delvyn
