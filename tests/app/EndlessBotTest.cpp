// The endless bot in the endless sandbox on a three-phase dungeon: a rat and a chest; a shop with
// a stronger blade and a rune; a trap before an ogre that nobody outlasts. Whether the trap hurts
// is the bot's skill, and that decides whether it flees with its score or dies to the ogre. Then
// attempts on the shipped dungeon, which must each end with the profile's numbers adding up.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/EndlessBot.h"
#include "app/EndlessSandbox.h"
#include "content/AssetStorage.h"
#include "endless/EndlessContent.h"
#include "endless/EndlessGameflowController.h"
#include "endless/EndlessPlayerController.h"
#include "platform/Json.h"
#include "platform/headless/ScriptedRandom.h"
#include "platform/headless/SeededRandom.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "../endless/EndlessFixtures.h"
#include "../run/RunTestWorld.h"

namespace delvyn::test {
namespace {

// These repeat numbers from the document below, the shop's tickets and the trap's targetCount, and
// must be changed together with it.
constexpr int SHOP_TICKETS = 4;
constexpr int OLD_HIGH_SCORE = 7;
constexpr int TRAP_TARGETS = 2;

Json EndlessDocument() {
    // All steps are zero, so no modifier grows from phase to phase and the listed values hold
    // throughout. The chest's 400 coins cover the axe and the rune, 200 + 100. The ogre's 40
    // damage ends the coat's 100 health in three hits, while its own 5000 health would take the
    // axe's 40 attack 125.
    return Json::parse(R"({
        "steps": {"PLAYER_DAMAGE_MOD": 0, "PLAYER_HEALTH_MOD": 0, "ENEMY_DAMAGE_MOD": 0, "ENEMY_HEALTH_MOD": 0,
                  "HEALING_MOD": 0, "BLUE_COIN_MOD": 0, "GEAR_COST_MOD": 0, "SCORE_MOD": 0, "TICKET_MOD": 0},
        "startingWeapon": "blade", "startingArmor": "coat", "testRune": {"runeType": "Regeneration", "level": 1},
        "gear": [
            {"key": "blade", "gearID": 1, "cost": 0, "overrideAttack": 20, "overrideSprite": "blade"},
            {"key": "coat", "gearID": 2, "cost": 0, "overrideHealth": 100, "overrideSprite": "coat"},
            {"key": "axe", "gearID": 3, "cost": 200, "overrideAttack": 40, "overrideSprite": "axe"}
        ],
        "runes": [{"cost": 100, "rune": {"runeType": "Regeneration", "level": 1, "displayName": "Moss",
                   "description": "{0} for {1}", "duration": 3, "chargeTime": 2, "healthPerCard": 4,
                   "chargingImage": "moss_dim", "readyImage": "moss", "activeGlow": "glow",
                   "outerglowColor": "#5CFF8A"}}],
        "phases": [
            {"phaseType": "Combat", "decks": [{"cards": [
                {"cardType": "Enemy", "enemyID": 100, "scoreValue": 100, "overrideHealth": 10, "overrideDamage": 3,
                 "overrideSprite": "rat"},
                {"cardType": "Chest", "coins": 400, "scoreValue": 50, "overrideSprite": "crate"}]}]},
            {"phaseType": "Shop", "tickets": 4, "shopLoot": [{"gear": "axe"}, {"runeType": "Regeneration", "level": 1}]},
            {"phaseType": "Combat", "decks": [
                {"cards": [{"cardType": "Trap", "trapID": 1, "damage": 70, "statusID": 0, "targetTime": 1.0,
                            "targetPositions": [[-100, 0], [100, 0], [0, 100]], "targetCount": 2, "delayTime": 0.5,
                            "scoreValue": 90, "overrideSprite": "pit", "backgroundSprite": "stone"}]},
                {"cards": [{"cardType": "Enemy", "enemyID": 107, "scoreValue": 500, "overrideHealth": 5000,
                            "overrideDamage": 40, "overrideSprite": "ogre"}]}]}
        ]
    })");
}

class EndlessBotTest : public testing::Test {
protected:
    // A sandbox on the game's seed with the dungeon above and a level-10 profile past its first attempt.
    static std::unique_ptr<EndlessSandbox> Sandbox(uint64_t seed) {
        // The order matters: the catalogue is loaded first because reading the endless content
        // needs it, and the sandbox takes the content last.
        auto sandbox = std::make_unique<EndlessSandbox>(std::make_unique<SeededRandom>(seed));
        EXPECT_TRUE(sandbox->Catalogue().LoadDocument(RunTestContent()));
        std::vector<ContentProblem> problems;
        auto content = EndlessContent::Read(EndlessDocument(), *sandbox->Catalogue().GetContent(), problems);
        // The message is only evaluated when the check fails, so front() is not called on an empty
        // list.
        EXPECT_TRUE(problems.empty()) << problems.front().path << ": " << problems.front().message;
        sandbox->UseContent(content);
        return sandbox;
    }
    static Player Profile() {
        Player player = RunTestPlayer();
        player.Level = 10;
        player.Tickets = 3;
        // Low enough for any fled attempt here to beat it, yet not zero, so a death that wiped it
        // would be noticed.
        player.EndlessHighScore = OLD_HIGH_SCORE;
        return player;
    }
    // The bot lives only for this call, while the sandbox belongs to the caller, who can look at
    // the hero and the profile afterwards. The rolls for the bot's own skill come from a separate
    // generator, so they do not disturb the dungeon's.
    EndlessResult Play(EndlessSandbox& sandbox, int threshold, std::unique_ptr<Random> rolls, double skill) {
        EndlessBot bot(sandbox, EndlessBotPolicy{threshold, skill}, std::move(rolls));
        bot.UsePlayer(Profile());
        return bot.Play();
    }
    // The usual setup: a threshold of 50 and a fixed seed for the bot, leaving skill as the one
    // thing that differs between tests.
    EndlessResult Play(EndlessSandbox& sandbox, double skill) {
        return Play(sandbox, 50, std::make_unique<SeededRandom>(3), skill);
    }
    const Player& Profile(EndlessSandbox& sandbox) { return *sandbox.Players().PeekPlayer(); }
};

TEST_F(EndlessBotTest, AHurtBotFleesWithItsScoreAsTheHighScoreAndTheShopsTickets) {
    auto sandbox = Sandbox(11);
    const EndlessResult result = Play(*sandbox, 0.0);  // every trap target left to shrink away

    EXPECT_EQ(result.outcome, EndlessOutcome::Fled);
    EXPECT_EQ(result.phasesReached, 3);
    EXPECT_EQ(result.shopsReached, 1);
    EXPECT_EQ(result.trapTargets, TRAP_TARGETS);
    EXPECT_EQ(result.trapTargetsTapped, 0);
    // The rat, the chest and the trap card that went off.
    EXPECT_EQ(result.cardsCleared, 3);
    // The rat's 100 and the chest's 50 are certain; the lower bound leaves open what the trap
    // adds.
    EXPECT_GE(result.score, 150);
    EXPECT_EQ(result.tickets, SHOP_TICKETS);
    EXPECT_EQ(Profile(*sandbox).Tickets, 3 + SHOP_TICKETS);
    EXPECT_EQ(result.highScore, result.score);
    EXPECT_EQ(Profile(*sandbox).EndlessHighScore, result.score);
    // The profile counts as having one attempt behind it, so this one makes two.
    EXPECT_EQ(sandbox->Players().GetStatByName(PlayerStatistics::ENDLESS_ATTEMPTS), 2);
}

TEST_F(EndlessBotTest, AHealthyBotDaresOnAndDiesKeepingOnlyTheTickets) {
    auto sandbox = Sandbox(11);
    const EndlessResult result = Play(*sandbox, 1.0);  // every trap target tapped in time

    EXPECT_EQ(result.outcome, EndlessOutcome::DiedToEnemy);
    EXPECT_EQ(result.trapTargetsTapped, TRAP_TARGETS);
    EXPECT_GT(result.score, 0);  // held until the ogre took it
    // The result keeps the score reached before death, while the hero's own score and coins are
    // emptied. Reading the hero instead would lose the figure.
    EXPECT_EQ(sandbox->Hero().currentScore, 0);
    EXPECT_EQ(sandbox->Hero().currentCoins, 0);
    EXPECT_EQ(result.tickets, SHOP_TICKETS);
    EXPECT_EQ(Profile(*sandbox).Tickets, 3 + SHOP_TICKETS);
    EXPECT_EQ(result.highScore, OLD_HIGH_SCORE);
    EXPECT_EQ(Profile(*sandbox).EndlessHighScore, OLD_HIGH_SCORE);
}

TEST_F(EndlessBotTest, TheShopSellsTheStrongerBladeFirstThenARuneThatIsActivatedWhenReady) {
    auto sandbox = Sandbox(11);
    const EndlessResult result = Play(*sandbox, 1.0);

    // The 400 coins come from the chest, and axe and rune take 300 of them, so the bot is not
    // stopped by its purse.
    EXPECT_EQ(result.blueCoins, 400);
    EXPECT_EQ(result.purchases, 2);
    EXPECT_EQ(result.blueCoinsSpent, 300);
    // Asserted rather than expected, because the next line reads through the pointer.
    ASSERT_NE(sandbox->Hero().currentWeapon, nullptr);
    EXPECT_EQ(sandbox->Hero().currentWeapon->key, "axe");
    EXPECT_GE(result.runesActivated, 1);
}

TEST_F(EndlessBotTest, EachTrapTargetIsTappedWhenTheBotsOwnRollFallsUnderItsSkill) {
    auto sandbox = Sandbox(11);
    auto rolls = std::make_unique<ScriptedRandom>(1);
    // One roll for each trap target, against a skill of 0.5: 0.2 falls under it and the target is
    // tapped, 0.9 does not and the target is missed.
    rolls->PushFloats({0.2f, 0.9f});
    rolls->SetStrict(true);
    const EndlessResult result = Play(*sandbox, 0, std::move(rolls), 0.5);

    EXPECT_EQ(result.trapTargets, TRAP_TARGETS);
    EXPECT_EQ(result.trapTargetsTapped, 1);
}

TEST_F(EndlessBotTest, TheSameSeedPlaysTheSameAttempt) {
    // Two separate sandboxes with equal seeds; Play gives both bots the same seed as well, so no
    // source of chance differs between them.
    auto first = Sandbox(21);
    auto second = Sandbox(21);
    const EndlessResult a = Play(*first, 0.6);
    const EndlessResult b = Play(*second, 0.6);

    // Two attempts that both got stuck could also be equal, so that outcome is ruled out first.
    EXPECT_NE(a.outcome, EndlessOutcome::Stuck);
    EXPECT_EQ(a.outcome, b.outcome);
    EXPECT_EQ(a.phasesReached, b.phasesReached);
    EXPECT_EQ(a.cardsCleared, b.cardsCleared);
    EXPECT_EQ(a.score, b.score);
    EXPECT_EQ(a.trapTargetsTapped, b.trapTargetsTapped);
    EXPECT_DOUBLE_EQ(a.gameSeconds, b.gameSeconds);
    EXPECT_EQ(first->Hero().currentHealth, second->Hero().currentHealth);
}

// Over attempts on the shipped dungeon, each attempt ends, the profile's tickets are what the
// attempts brought home, and its high score is the best score an attempt fled with.
TEST(EndlessBotShippedTest, EveryAttemptOnTheShippedDungeonEndsAndTheProfileAddsUp) {
    EndlessSandbox sandbox(std::make_unique<SeededRandom>(5));
    ASSERT_TRUE(sandbox.Catalogue().LoadDocument(Json::parse(ReadText(ShippedContentPath()))));
    std::string error;
    ASSERT_TRUE(sandbox.LoadContent(ShippedEndlessPath(), error)) << error;
    // One bot plays all twenty attempts and gets its player only once, so tickets, high score and
    // the attempt count build up from one to the next.
    EndlessBot bot(sandbox, EndlessBotPolicy{}, std::make_unique<SeededRandom>(6));
    // Stays as it was at the start, which lets the final check add the tickets won to
    // player.Tickets.
    Player player = RunTestPlayer();
    player.Level = 10;
    bot.UsePlayer(player);

    int tickets = 0;
    int best = 0;
    int shops = 0;
    for (int i = 0; i < 20; ++i) {
        const EndlessResult result = bot.Play();
        ASSERT_NE(result.outcome, EndlessOutcome::Stuck) << "attempt " << i;
        EXPECT_GE(result.phasesReached, 1);
        tickets += result.tickets;
        shops += result.shopsReached;
        // Only a score the bot fled with counts towards the best. Checking after each attempt also
        // catches a high score that a death raised or lowered.
        if (result.outcome == EndlessOutcome::Fled) best = std::max(best, result.score);
        EXPECT_EQ(result.highScore, best) << "attempt " << i;
    }
    // Without a shop reached, no tickets might have been won and the sum below would prove little.
    EXPECT_GT(shops, 0);
    EXPECT_EQ(sandbox.Players().PeekPlayer()->Tickets, player.Tickets + tickets);
    // Twenty attempts on top of the one the profile starts with.
    EXPECT_EQ(sandbox.Players().GetStatByName(PlayerStatistics::ENDLESS_ATTEMPTS), 21);
}

}  // namespace
}  // namespace delvyn::test
