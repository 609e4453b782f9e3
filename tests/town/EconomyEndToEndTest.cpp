// The campaign loop through the automation console, as a player from outside would play it: runs
// in the first zone earn coins, the town spends them at the blacksmith, at Zuvaz's and at the
// training grounds, a finished quest is claimed on the board, and the next run shows the stronger
// hero: the upgraded weapon on the card, the potion drunk, the boosted experience.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/GameApp.h"
#include "app/Platform.h"
#include "platform/AutomationConsole.h"
#include "support/WalkThroughsSeen.h"

namespace delvyn::test {
namespace {

using nlohmann::json;

constexpr const char* GEAR = "shell/slideOut/content/gearMenu";
constexpr const char* POTIONS = "shell/slideOut/content/potionShop";
constexpr const char* TRAINING = "shell/slideOut/content/expBoostMenu";
constexpr const char* BOARD = "questRewardsMenu/sheet/questMenu";
constexpr int CHOOSING = 4;
constexpr int DEFEATED = 5;
constexpr int DECK_COMPLETE = 6;
constexpr int LOOT_SCREEN = 7;

class EconomyEndToEndTest : public testing::Test {
protected:
    EconomyEndToEndTest()
        : app(WithWalkThroughsSeen(MakeMemoryPlatform(11)), AppOptions{}),
          console(app.GetWorld().Get<AutomationConsole>()) {}

    static bool Ok(const json& answer) { return answer.value("ok", false); }
    json Send(const json& command) { return json::parse(console.HandleLine(command.dump())); }
    json Tap(const std::string& path) { return Send({{"cmd", "tap"}, {"path", path}}); }
    json AdvanceUntil(const std::string& path, double limit = 30.0) {
        return Send({{"cmd", "advance"}, {"until", path}, {"limit", limit}});
    }
    void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    json State() { return Send({{"cmd", "state"}}); }
    json Player() { return Send({{"cmd", "player"}})["player"]; }
    int Coins() { return Player()["Coins"].get<int>(); }

    // A yes to the confirmation dialog the last tap opened.
    void Confirm() {
        ASSERT_TRUE(Ok(AdvanceUntil("confirmDialog/confirmButton", 3.0)));
        ASSERT_TRUE(Ok(Tap("confirmDialog/confirmButton")));
        Advance(1.0);
    }

    void StartTheFirstZone() {
        ASSERT_TRUE(Ok(Send({{"cmd", "startZone"}, {"zoneID", 1}})));
        ASSERT_TRUE(Ok(AdvanceUntil("dungeon/choiceButtons/continueButton", 10.0)));
        for (int step = 0; step < 40 && !State()["run"]["controlsEnabled"].get<bool>(); ++step) Advance(0.25);
    }
    // Dares on while above half health, leaves with the haul, sells it and walks back into town.
    void PlayAndReturn() {
        for (int step = 0; step < 600; ++step) {
            const json run = State()["run"];
            const int runState = run["state"];
            if (runState == DEFEATED || runState == LOOT_SCREEN) break;
            if ((runState == CHOOSING || runState == DECK_COMPLETE) && run["controlsEnabled"].get<bool>()) {
                const json& hero = run["player"];
                const bool healthy = hero["currentHealth"].get<int>() * 2 > hero["maxHealth"].get<int>();
                if (runState == DECK_COMPLETE) Tap("dungeon/dungeonComplete/buttonStrip/leaveButton");
                else if (healthy) Tap("dungeon/choiceButtons/continueButton");
                else Tap("dungeon/choiceButtons/leaveButton");
            }
            Advance(0.5);
        }
        for (int step = 0; step < 100 && !State()["town"]["shown"].get<bool>(); ++step) {
            const json loot = State()["run"]["lootScreen"];
            if (loot["shown"].get<bool>() && !loot["exiting"].get<bool>()) {
                Tap(loot["path"].get<std::string>() + "/sellButton");
            }
            Advance(0.5);
        }
        ASSERT_TRUE(Ok(AdvanceUntil("town/blacksmithButton", 20.0)));
        Advance(3.0);
        // A new day's calendar greets a hero past the first level; it is put away unopened.
        if (State()["dailies"]["calendarOpen"].get<bool>()) {
            ASSERT_TRUE(Ok(Tap("questRewardsMenu/sheet/closeButton")));
            Advance(1.0);
        }
    }
    // Runs until the hero carries at least `coins`; false when the runs never get there.
    bool EarnAtLeast(int coins, int maxRuns) {
        for (int run = 0; run < maxRuns && Coins() < coins; ++run) {
            StartTheFirstZone();
            PlayAndReturn();
            if (HasFatalFailure()) return false;
        }
        return Coins() >= coins;
    }

    // Each purchase reports the price its menu asked.
    void BuyWeaponLevel(int& price) {
        ASSERT_TRUE(Ok(Tap("town/blacksmithButton")));
        ASSERT_TRUE(Ok(AdvanceUntil(std::string(GEAR) + "/gearSelect/weaponCard")));
        Advance(1.0);
        ASSERT_TRUE(Ok(Tap(std::string(GEAR) + "/gearSelect/weaponCard")));
        ASSERT_TRUE(Ok(Tap(std::string(GEAR) + "/upgradeArea/plusButton")));
        price = State()["blacksmith"]["cost"];
        ASSERT_TRUE(Ok(Tap(std::string(GEAR) + "/upgradeArea/buyButton")));
        Confirm();
        ASSERT_TRUE(Ok(Tap(std::string(GEAR) + "/backButton")));
        ASSERT_TRUE(Ok(Tap(std::string(GEAR) + "/backButton")));
        Advance(1.5);
    }
    void BuyBerserkerPotion() {
        ASSERT_TRUE(Ok(Tap("town/potionShopButton")));
        ASSERT_TRUE(Ok(AdvanceUntil(std::string(POTIONS) + "/listView/tiles/potionTileBerserker")));
        Advance(1.0);
        ASSERT_TRUE(Ok(Tap(std::string(POTIONS) + "/listView/tiles/potionTileBerserker")));
        ASSERT_TRUE(Ok(Tap(std::string(POTIONS) + "/detailView/coinButton")));
        Confirm();
        ASSERT_TRUE(Ok(Tap(std::string(POTIONS) + "/backButton")));
        ASSERT_TRUE(Ok(Tap(std::string(POTIONS) + "/backButton")));
        Advance(1.5);
    }
    void BuyExpBoostLevel(int& price) {
        ASSERT_TRUE(Ok(Tap("town/trainingGroundsButton")));
        ASSERT_TRUE(Ok(AdvanceUntil(std::string(TRAINING) + "/plusButton")));
        Advance(1.0);
        ASSERT_TRUE(Ok(Tap(std::string(TRAINING) + "/plusButton")));
        price = State()["boosts"]["exp"]["coinCost"];
        ASSERT_TRUE(Ok(Tap(std::string(TRAINING) + "/coinBuyButton")));
        Confirm();
        ASSERT_TRUE(Ok(Tap(std::string(TRAINING) + "/backButton")));
        Advance(1.5);
    }
    // Claims the first finished quest on the board; -1 when none is finished.
    int ClaimAFinishedQuest() {
        int claimed = -1;
        const json quests = State()["quests"];
        for (const json& slot : quests["slots"]) {
            if (slot.value("claimable", false)) {
                claimed = slot["slot"];
                break;
            }
        }
        if (claimed < 0) return -1;
        EXPECT_TRUE(Ok(Tap("town/townUI/questBoardButton")));
        const std::string claim = std::string(BOARD) + "/rows/questEntry" + std::to_string(claimed) + "/claimButton";
        EXPECT_TRUE(Ok(AdvanceUntil(claim, 5.0)));
        EXPECT_TRUE(Ok(Tap(claim)));
        Advance(3.0);
        EXPECT_TRUE(Ok(Tap("questRewardsMenu/sheet/closeButton")));
        Advance(1.5);
        return claimed;
    }

    GameApp app;
    AutomationConsole& console;
};

TEST_F(EconomyEndToEndTest, RunsPayForAnUpgradeAPotionAndABoostAndTheNextRunShowsTheStrongerHero) {
    ASSERT_TRUE(Ok(AdvanceUntil("confirmDialog")));
    ASSERT_TRUE(Ok(Tap("confirmDialog/confirmButton")));
    ASSERT_TRUE(Ok(AdvanceUntil("town")));
    Advance(3.0);
    StartTheFirstZone();
    const int damageBefore = State()["run"]["player"]["shownDamage"];
    PlayAndReturn();
    if (HasFatalFailure()) return;

    // Enough coins for the three purchases: the potion's price read off its shop; the weapon's
    // first level and the first boost level cost at most these at this point of the game.
    const int upgradeAtMost = 200;
    const int boostAtMost = 400;
    int potionPrice = 0;
    {
        ASSERT_TRUE(Ok(Tap("town/potionShopButton")));
        ASSERT_TRUE(Ok(AdvanceUntil(std::string(POTIONS) + "/listView/tiles/potionTileBerserker")));
        Advance(1.0);
        ASSERT_TRUE(Ok(Tap(std::string(POTIONS) + "/listView/tiles/potionTileBerserker")));
        potionPrice = State()["potions"]["shop"]["coinPrice"];
        ASSERT_TRUE(Ok(Tap(std::string(POTIONS) + "/backButton")));
        ASSERT_TRUE(Ok(Tap(std::string(POTIONS) + "/backButton")));
        Advance(1.5);
    }
    ASSERT_GT(potionPrice, 0);
    const int needed = upgradeAtMost + potionPrice + boostAtMost;
    ASSERT_TRUE(EarnAtLeast(needed, 80)) << "the first zone pays " << needed << " coins within 80 runs";

    const int coinsBefore = Coins();
    int upgradePrice = 0;
    BuyWeaponLevel(upgradePrice);
    if (HasFatalFailure()) return;
    ASSERT_GT(upgradePrice, 0);
    EXPECT_LE(upgradePrice, upgradeAtMost);
    EXPECT_EQ(Player()["DamageBoost"], 1);
    EXPECT_EQ(Coins(), coinsBefore - upgradePrice);

    BuyBerserkerPotion();
    if (HasFatalFailure()) return;
    EXPECT_EQ(Coins(), coinsBefore - upgradePrice - potionPrice);
    int boostPrice = 0;
    BuyExpBoostLevel(boostPrice);
    if (HasFatalFailure()) return;
    EXPECT_EQ(boostPrice, 400);
    EXPECT_EQ(Player()["ExperienceBoost"], 1);
    EXPECT_EQ(Coins(), coinsBefore - upgradePrice - potionPrice - boostPrice) << "each spend paid once";

    // So many runs have moved at least one quest to its goal; the board pays it once.
    const int beforeClaim = Coins();
    const int gemsBeforeClaim = Player()["Gems"];
    const int claimedSlot = ClaimAFinishedQuest();
    ASSERT_GT(claimedSlot, 0) << "no quest reached its goal";
    EXPECT_TRUE(Coins() > beforeClaim || Player()["Gems"].get<int>() > gemsBeforeClaim) << "the claim paid";
    EXPECT_FALSE(State()["quests"]["slots"][claimedSlot - 1].value("claimable", true)) << "a fresh quest took the slot";

    // The next run: the upgraded weapon on the card, then the potion on top of it.
    StartTheFirstZone();
    const int upgraded = State()["run"]["player"]["shownDamage"];
    EXPECT_GT(upgraded, damageBefore) << "the weapon's first level shows on the hero's card";
    ASSERT_TRUE(Ok(Tap("dungeon/choiceButtons/potionButton")));
    ASSERT_TRUE(Ok(AdvanceUntil("potionMenu/panel/useButton", 3.0)));
    Advance(1.0);
    ASSERT_TRUE(Ok(Tap("potionMenu/panel/useButton")));
    Advance(1.0);
    EXPECT_GT(State()["run"]["player"]["shownDamage"].get<int>(), upgraded) << "the berserker potion on top";
    EXPECT_EQ(Player()["PotionCounts"]["BerserkerPotionCount"], 0) << "drunk";
}

}  // namespace
}  // namespace delvyn::test
