// A new player's first coins spent at the blacksmith, through the automation console as a player
// from outside would: a run in the first zone, back in town, the blacksmith's weapon page, plus,
// buy, yes; then the next run's player card hits harder. The armory is reached the same way
// through the inn.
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
// These are compared with the number the console reports as the run's state, so they have to keep
// step with the game's own numbering.
constexpr int DECK_COMPLETE = 6;
constexpr int DEFEATED = 5;
constexpr int LOOT_SCREEN = 7;
constexpr int CHOOSING = 4;

class SmithEndToEndTest : public testing::Test {
protected:
    SmithEndToEndTest()
        : app(WithWalkThroughsSeen(MakeMemoryPlatform(5)), AppOptions{}),
          console(app.GetWorld().Get<AutomationConsole>()) {}

    static bool Ok(const json& answer) { return answer.value("ok", false); }
    // A refused command raises no test failure here, which lets a test expect one; callers wrap
    // the answer in Ok where success matters.
    json Send(const json& command) { return json::parse(console.HandleLine(command.dump())); }
    json Tap(const std::string& path) { return Send({{"cmd", "tap"}, {"path", path}}); }
    json AdvanceUntil(const std::string& path, double limit = 30.0) {
        return Send({{"cmd", "advance"}, {"until", path}, {"limit", limit}});
    }
    void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    // Each answer is a parsed copy that does not follow the game, so it has to be asked for again
    // after a tap or an advance.
    json State() { return Send({{"cmd", "state"}}); }
    json Player() { return Send({{"cmd", "player"}})["player"]; }
    std::string Gear(const std::string& rest) const { return std::string(GEAR) + "/" + rest; }

    // Into zone 1; the player's damage as its card shows it once the run is under way.
    int StartTheFirstZone() {
        // EXPECT and not ASSERT, because Google Test's fatal checks only work in functions that
        // return void.
        EXPECT_TRUE(Ok(Send({{"cmd", "startZone"}, {"zoneID", 1}})));
        EXPECT_TRUE(Ok(AdvanceUntil("dungeon/choiceButtons/continueButton", 10.0)));
        Advance(2.0);
        return State()["run"]["player"]["shownDamage"].get<int>();
    }
    // Plays on while healthy, sells the haul and walks back into the town.
    void PlayAndReturn() {
        // At most 400 steps of half a second, 200 seconds in all, so a stuck run cannot hang the
        // test. Running out is no failure here; the wait for the town's button at the end catches
        // it.
        for (int step = 0; step < 400; ++step) {
            const json state = State();
            const json& run = state["run"];
            const int runState = run["state"];
            if (runState == DEFEATED || runState == LOOT_SCREEN) break;
            if ((runState == CHOOSING || runState == DECK_COMPLETE) && run["controlsEnabled"].get<bool>()) {
                const json& player = run["player"];
                // Doubling avoids a rounded division. Exactly half does not count as healthy: 10
                // of 20 gives 20 > 20 and leaves, 11 of 20 plays on.
                const bool healthy = player["currentHealth"].get<int>() * 2 > player["maxHealth"].get<int>();
                if (runState == DECK_COMPLETE) Tap("dungeon/dungeonComplete/buttonStrip/leaveButton");
                else if (healthy) Tap("dungeon/choiceButtons/continueButton");
                else Tap("dungeon/choiceButtons/leaveButton");
            }
            // Reached whether or not something was pressed, so states that only need waiting for
            // get their time too.
            Advance(0.5);
        }
        for (int step = 0; step < 100 && !State()["town"]["shown"].get<bool>(); ++step) {
            const json loot = State()["run"]["lootScreen"];
            // The sell button is tapped only while the loot screen is up and not already on its
            // way out; a later round tries again if the tap was refused.
            if (loot["shown"].get<bool>() && !loot["exiting"].get<bool>())
                Tap(loot["path"].get<std::string>() + "/sellButton");
            Advance(0.5);
        }
        // A failed ASSERT leaves only this helper, so callers check HasFatalFailure before they go
        // on.
        ASSERT_TRUE(Ok(AdvanceUntil("town/blacksmithButton", 20.0)));
        Advance(3.0);
    }

    // Declared before console: members are set up in this order, and console refers to an object
    // from the app's world.
    GameApp app;
    AutomationConsole& console;
};

TEST_F(SmithEndToEndTest, CoinsFromARunBuyAWeaponUpgradeAndTheNextRunHitsHarder) {
    ASSERT_TRUE(Ok(AdvanceUntil("confirmDialog")));
    ASSERT_TRUE(Ok(Tap("confirmDialog/confirmButton")));
    ASSERT_TRUE(Ok(AdvanceUntil("town")));
    Advance(3.0);
    const int coinsBefore = Player()["Coins"];
    const int damageBefore = StartTheFirstZone();
    PlayAndReturn();
    if (HasFatalFailure()) return;
    // A run that turns back before its first chest brings nothing home: the player goes again.
    for (int again = 0; again < 3 && Player()["Coins"].get<int>() <= coinsBefore; ++again) {
        StartTheFirstZone();
        PlayAndReturn();
        if (HasFatalFailure()) return;
    }
    const int coinsAfterRun = Player()["Coins"];
    EXPECT_GT(coinsAfterRun, coinsBefore) << "the run paid";

    ASSERT_TRUE(Ok(Tap("town/blacksmithButton")));
    ASSERT_TRUE(Ok(AdvanceUntil(Gear("gearSelect/weaponCard"))));
    Advance(1.0);
    json smith = State()["blacksmith"];
    EXPECT_TRUE(smith["open"].get<bool>());
    EXPECT_EQ(smith["page"], "select");
    ASSERT_TRUE(Ok(Tap(Gear("gearSelect/weaponCard"))));
    smith = State()["blacksmith"];
    EXPECT_EQ(smith["page"], "upgrade");
    EXPECT_EQ(smith["slot"], "Weapon");
    EXPECT_EQ(smith["startingBoost"], 0);
    EXPECT_EQ(smith["currency"], "coins");
    EXPECT_FALSE(smith["buy"].get<bool>());
    EXPECT_FALSE(Ok(Tap(Gear("upgradeArea/buyButton")))) << "nothing chosen, nothing to buy";

    // Plus picks a level, 0 to 1, and puts a price on it; the purchase itself takes the buy button
    // and the dialog's yes.
    ASSERT_TRUE(Ok(Tap(Gear("upgradeArea/plusButton"))));
    smith = State()["blacksmith"];
    const int price = smith["cost"];
    EXPECT_EQ(smith["currentBoost"], 1);
    EXPECT_GT(price, 0);
    ASSERT_GE(coinsAfterRun, price) << "a first run pays for the first level";
    EXPECT_TRUE(smith["buy"].get<bool>());
    ASSERT_TRUE(Ok(Tap(Gear("upgradeArea/buyButton"))));
    ASSERT_TRUE(Ok(AdvanceUntil("confirmDialog/confirmButton", 2.0)));
    ASSERT_TRUE(Ok(Tap("confirmDialog/confirmButton")));
    // Tapped again before any time is advanced, so a quick double tap finds no button to pay with
    // twice.
    EXPECT_FALSE(Ok(Tap("confirmDialog/confirmButton"))) << "the dialog is gone after the answer";
    Advance(1.0);

    const json player = Player();
    // Exact equality shows that the price was taken once: 100 coins and a price of 30 must leave
    // 70.
    EXPECT_EQ(player["Coins"], coinsAfterRun - price);
    EXPECT_EQ(player["DamageBoost"], 1);
    smith = State()["blacksmith"];
    EXPECT_EQ(smith["startingBoost"], 1);
    EXPECT_EQ(smith["card"]["boost"], "+1");
    // The text is compared with plain digits from std::to_string, so a thousands separator in it
    // would fail the check.
    const json coinsText = Send({{"cmd", "tree"}, {"path", "shell/topBar/townNumbers/coinsText"}, {"depth", 0}});
    ASSERT_TRUE(Ok(coinsText)) << coinsText.dump();
    EXPECT_EQ(coinsText["node"]["text"], std::to_string(coinsAfterRun - price)) << "the top bar follows the spend";

    // The way in went through the select page and then the upgrade page, so it takes two taps back
    // to leave the blacksmith.
    ASSERT_TRUE(Ok(Tap(Gear("backButton"))));
    ASSERT_TRUE(Ok(Tap(Gear("backButton"))));
    Advance(1.5);
    EXPECT_EQ(State()["shell"]["page"], "None");

    EXPECT_GT(StartTheFirstZone(), damageBefore) << "the upgraded weapon goes into the next run";
}

TEST_F(SmithEndToEndTest, TheInnOpensTheArmoryWithTheStartingGearOnItsTiles) {
    ASSERT_TRUE(Ok(AdvanceUntil("confirmDialog")));
    ASSERT_TRUE(Ok(Tap("confirmDialog/confirmButton")));
    ASSERT_TRUE(Ok(AdvanceUntil("town")));
    Advance(3.0);
    ASSERT_TRUE(Ok(Tap("town/innButton")));
    ASSERT_TRUE(Ok(AdvanceUntil("shell/slideOut/content/innPage/book/armoryButton")));
    ASSERT_TRUE(Ok(Tap("shell/slideOut/content/innPage/book/armoryButton")));
    ASSERT_TRUE(Ok(AdvanceUntil("shell/slideOut/content/innPage/armory/armoryList")));
    Advance(1.0);
    const json armory = State()["armory"];
    EXPECT_TRUE(armory["open"].get<bool>());
    ASSERT_FALSE(armory["sections"].empty());
    const json& first = armory["sections"][0];
    EXPECT_EQ(first["dungeonID"], 1);
    EXPECT_FALSE(first["locked"].get<bool>());
    const int weapon = Player()["WeaponID"];
    // Stays empty when no tile carries the worn weapon's ID; the ASSERT after the loop then stops
    // the test before it taps a wrong path.
    std::string tilePath;
    for (const json& tile : first["tiles"]) {
        if (tile["lootID"] == weapon) {
            EXPECT_TRUE(tile["seen"].get<bool>()) << "the starting weapon is seen";
            // The tile's name ends in the loot ID: a weapon with ID 12 would be tile12 under
            // section1.
            tilePath = "shell/slideOut/content/innPage/armory/armoryList/sections/section1/unlocked/tiles/tile" +
                       std::to_string(weapon);
        }
    }
    ASSERT_FALSE(tilePath.empty());
    ASSERT_TRUE(Ok(Tap(tilePath)));
    const json display = State()["armory"]["display"];
    EXPECT_EQ(display["lootID"], weapon);
    EXPECT_TRUE(display["worn"].get<bool>());
    EXPECT_FALSE(display["equip"].get<bool>());
    // The button steps back one level at a time: here it closes the weapon's display, not the
    // armory.
    ASSERT_TRUE(Ok(Tap("shell/slideOut/content/innPage/backButton")));
    EXPECT_TRUE(State()["armory"]["display"].is_null());
    EXPECT_TRUE(State()["armory"]["open"].get<bool>()) << "back on the armory's list";
}

}  // namespace
}  // namespace delvyn::test
