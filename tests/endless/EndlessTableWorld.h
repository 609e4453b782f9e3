#pragma once
// An endless table in a run sandbox: the run test catalogue (its statuses, loot and enemies), a
// scripted random generator, a manual clock, a recorder for the top bar's counters and a stand-in
// checkpoint that leaves at once. The content is built by the test from a few small makers, so
// each test shows the numbers it depends on.
//
// Catalogue statuses: 1 Fire (x1.5 taken), 2 Frost (x0.5), 3 Stun (50), 4 Shock (50 %, x0.5),
// 5 Poison (2), 6 Water (x0.5), 7 Bleed (3), all with chance 100 and duration 2 (Stun 1).
#include <gtest/gtest.h>

#include <memory>

#include "endless/EndlessChestCard.h"
#include "endless/EndlessCombatPhase.h"
#include "endless/EndlessContent.h"
#include "endless/EndlessEnemyCard.h"
#include "endless/EndlessGameflowController.h"
#include "endless/EndlessPlayerCardController.h"
#include "endless/EndlessPlayerController.h"
#include "endless/EndlessRestCard.h"
#include "endless/EndlessServices.h"
#include "endless/EndlessShopPhase.h"
#include "endless/Runebook.h"
#include "profile/PlayerStatistics.h"
#include "../run/RunTestWorld.h"
#include "support/RecordingEndlessCounters.h"
#include "support/StandInCheckpoint.h"

namespace delvyn::test {

inline std::shared_ptr<EndlessGear> MakeGear(const AssetStorage& catalogue, const char* key, int lootID, int attack,
                                             int health, int cost = 0) {
    auto gear = std::make_shared<EndlessGear>();
    gear->key = key;
    gear->gearID = lootID;
    gear->loot = catalogue.GetLootByID(lootID);
    gear->overrideAttack = attack;
    gear->overrideHealth = health;
    gear->cost = cost;
    return gear;
}

inline std::shared_ptr<EndlessEnemyCard> MakeEnemy(int damage, int health, int statusID = 0, int score = 100) {
    auto enemy = std::make_shared<EndlessEnemyCard>();
    auto campaign = std::make_shared<EnemyCard>();
    campaign->CardID = 100;
    campaign->CardName = "Rat";
    campaign->Damage = damage;
    campaign->Health = health;
    enemy->enemy = campaign;
    enemy->enemyID = 100;
    enemy->overrideStatusID = statusID;
    enemy->scoreValue = score;
    return enemy;
}

inline std::shared_ptr<EndlessRestCard> MakeRest(int heal, int score = 10) {
    auto rest = std::make_shared<EndlessRestCard>();
    rest->cardType = EndlessCardType::Rest;
    rest->healAmount = heal;
    rest->scoreValue = score;
    return rest;
}

inline std::shared_ptr<EndlessChestCard> MakeChest(int coins, int score = 10) {
    auto chest = std::make_shared<EndlessChestCard>();
    chest->cardType = EndlessCardType::Chest;
    chest->coins = coins;
    chest->scoreValue = score;
    return chest;
}

inline std::shared_ptr<EndlessCombatPhase> MakeCombat(std::vector<std::shared_ptr<const EndlessCard>> cards) {
    auto phase = std::make_shared<EndlessCombatPhase>();
    phase->decks.push_back(EndlessDeck{std::move(cards)});
    return phase;
}

// One enemy in the first deck and a quiet campfire in the second, so that the enemy is fought
// first and its card stays on the table after the fight.
inline std::shared_ptr<EndlessCombatPhase> EnemyThenRest(std::shared_ptr<const EndlessCard> enemy) {
    auto phase = MakeCombat({std::move(enemy)});
    phase->decks.push_back(EndlessDeck{{MakeRest(0)}});
    return phase;
}

template <class R>
std::shared_ptr<R> MakeRune(RuneType type, int duration, int chargeTime) {
    auto rune = std::make_shared<R>();
    rune->runeType = type;
    rune->duration = duration;
    rune->chargeTime = chargeTime;
    return rune;
}

inline std::shared_ptr<EndlessShopPhase> MakeShop(int tickets) {
    auto shop = std::make_shared<EndlessShopPhase>();
    shop->tickets = tickets;
    return shop;
}

class EndlessTableTest : public RunTest {
protected:
    EndlessTableTest()
        : table(AddEndlessServices(world, {sounds, exits, panels, counters, checkpoint})),
          hero(world.Get<EndlessPlayerController>()),
          card(world.Get<EndlessPlayerCardController>()),
          runebook(world.Get<Runebook>()) {
        SetUpPlayer();
        // Not the first attempt unless a test says so.
        players.SetStat(PlayerStatistics::ENDLESS_ATTEMPTS, 1);
        weapon = MakeGear(catalogue, "blade", 1, 7, 0);
        armor = MakeGear(catalogue, "coat", 2, 0, 100);
    }

    // Content of these phases with the starting blade (7) and coat (100).
    std::shared_ptr<EndlessContent> Content(std::vector<std::shared_ptr<const EndlessPhase>> phases) {
        auto content = std::make_shared<EndlessContent>();
        content->phases = std::move(phases);
        content->startingWeapon = weapon;
        content->startingArmor = armor;
        return content;
    }

    // Sets the attempt up and starts it; returns once the first choice is asked.
    void Start(std::shared_ptr<const EndlessContent> content) {
        table.SetContent(std::move(content));
        ASSERT_TRUE(table.Setup());
        table.StartDungeon();
        ASSERT_TRUE(UntilChoice());
    }
    bool UntilChoice() {
        return RunUntil(
            [&] { return table.PhaseState() == EndlessGameflowController::CombatPhaseStates::WaitingForPlayerInput; });
    }
    bool UntilTown() {
        const int before = table.TownReturns();
        return RunUntil([&] { return table.TownReturns() > before; });
    }
    // Dares the top card and plays it out until the next choice or the return to the town.
    bool Dare() {
        table.TapDare();
        const int before = table.TownReturns();
        return RunUntil([&] {
            return table.PhaseState() == EndlessGameflowController::CombatPhaseStates::WaitingForPlayerInput ||
                   table.TownReturns() > before;
        });
    }
    void Activate(std::shared_ptr<const Rune> rune) {
        const RuneType type = rune->runeType;
        ASSERT_TRUE(runebook.AddPlayerRune(std::move(rune)));
        ASSERT_TRUE(runebook.ActivatePlayerRune(type));
    }

    RecordingEndlessCounters counters;
    StandInCheckpoint checkpoint;
    EndlessGameflowController& table;
    EndlessPlayerController& hero;
    EndlessPlayerCardController& card;
    Runebook& runebook;
    std::shared_ptr<EndlessGear> weapon;
    std::shared_ptr<EndlessGear> armor;
};

}  // namespace delvyn::test
