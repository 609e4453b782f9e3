// A potion bought in the town and drunk in a run, through the automation console as a player from
// outside would: a new account, Zuvaz's shop, the coin purchase through the confirmation dialog,
// the first zone, the drinking menu, and the hero's card showing the stronger strike.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/GameApp.h"
#include "app/Platform.h"
#include "platform/AutomationConsole.h"
#include "profile/PotionController.h"
#include "support/WalkThroughsSeen.h"

namespace delvyn::test {
namespace {

using nlohmann::json;

// Plays one purchase and one drink from start to finish in a GameApp built on an in-memory
// platform, speaking to it in JSON commands and reading its answers. The helpers wrap those
// commands: taps and time move the game on, while state, player and tree queries return snapshots
// of it. The single test is one long chain in which later steps lean on earlier ones. Coins, price
// and damage are read before the step that changes them and compared afterwards, so the order of
// the reads matters as much as the order of the taps.
constexpr const char* SHOP = "shell/slideOut/content/potionShop";

class PotionEndToEndTest : public testing::Test {
protected:
    PotionEndToEndTest()
        : app(WithWalkThroughsSeen(MakeMemoryPlatform(5)), AppOptions{}),
          console(app.GetWorld().Get<AutomationConsole>()) {}

    // A refused command records a failure with the command and its answer but does not stop the
    // test, so steps that later ones depend on are wrapped in ASSERT_TRUE by the caller.
    json Send(const json& command) {
        json answer = json::parse(console.HandleLine(command.dump()));
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    bool Tap(const std::string& path) { return Send({{"cmd", "tap"}, {"path", path}}).value("ok", false); }
    bool AdvanceUntil(const std::string& path, double limit = 30.0) {
        return Send({{"cmd", "advance"}, {"until", path}, {"limit", limit}}).value("ok", false);
    }
    void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    json Potions() { return Send({{"cmd", "state"}})["potions"]; }
    json Player() { return Send({{"cmd", "player"}})["player"]; }
    std::string Text(const std::string& path) {
        return Send({{"cmd", "tree"}, {"path", path}, {"depth", 0}})["node"]["text"];
    }
    std::string Shop(const std::string& rest) const { return std::string(SHOP) + "/" + rest; }

    // Declared before console, which the constructor looks up in this app's world; members are
    // built in declaration order.
    GameApp app;
    AutomationConsole& console;
};

TEST_F(PotionEndToEndTest, APotionBoughtInTheTownIsDrunkInTheRunAndTheHerosCardShowsTheBuff) {
    ASSERT_TRUE(AdvanceUntil("confirmDialog"));
    ASSERT_TRUE(Tap("confirmDialog/confirmButton"));
    ASSERT_TRUE(AdvanceUntil("town"));
    Advance(3.0);
    const int coins = Player()["Coins"];

    // Zuvaz's shop in the town: the list, then the berserker's page.
    ASSERT_TRUE(Tap("town/potionShopButton"));
    ASSERT_TRUE(AdvanceUntil(Shop("listView/tiles/potionTileBerserker")));
    Advance(1.0);
    json shop = Potions()["shop"];
    EXPECT_TRUE(shop["open"].get<bool>());
    EXPECT_FALSE(shop["travelling"].get<bool>());
    EXPECT_EQ(shop["view"], "list");
    EXPECT_EQ(shop["tiles"].size(), 7u);
    ASSERT_TRUE(Tap(Shop("listView/tiles/potionTileBerserker")));
    // The earlier snapshot is a copy and would still describe the list, so the state is asked for
    // again after the tap.
    shop = Potions()["shop"];
    EXPECT_EQ(shop["view"], "detail");
    EXPECT_EQ(shop["selected"], "Berserker");
    EXPECT_EQ(shop["count"], 1);
    EXPECT_FALSE(shop["minusEnabled"].get<bool>());
    EXPECT_EQ(shop["owned"], 0);
    const int price = shop["coinPrice"];
    ASSERT_LE(price, coins) << "a new player can pay for one";

    // Paid in coins through the confirmation dialog.
    ASSERT_TRUE(Tap(Shop("detailView/coinButton")));
    ASSERT_TRUE(AdvanceUntil("confirmDialog/confirmButton", 5.0));
    ASSERT_TRUE(Tap("confirmDialog/confirmButton"));
    Advance(1.0);
    EXPECT_EQ(Potions()["shop"]["owned"], 1);
    EXPECT_EQ(Player()["Coins"], coins - price);
    // The first back button leaves the berserker's page for the list, the second closes the shop.
    ASSERT_TRUE(Tap(Shop("backButton")));
    ASSERT_TRUE(Tap(Shop("backButton")));
    Advance(1.5);
    EXPECT_EQ(Send({{"cmd", "state"}})["shell"]["page"], "None");

    // Into the first zone; the choice is open once the deck is dealt.
    ASSERT_TRUE(Send({{"cmd", "startZone"}, {"zoneID", 1}}).value("ok", false));
    ASSERT_TRUE(AdvanceUntil("dungeon/choiceButtons/continueButton", 10.0));
    // Polls in quarter-second steps, 40 at most, so it gives up after 10 s and leaves it to the
    // checks below to report the trouble.
    for (int step = 0; step < 40 && !Send({{"cmd", "state"}})["run"]["controlsEnabled"].get<bool>(); ++step) Advance(0.25);
    const int before = std::stoi(Text("dungeon/playerCard/damageText"));

    ASSERT_TRUE(Tap("dungeon/choiceButtons/potionButton"));
    Advance(0.5);
    json menu = Potions()["menu"];
    EXPECT_TRUE(menu["open"].get<bool>());
    EXPECT_EQ(menu["type"], "Berserker");
    EXPECT_EQ(menu["owned"], 1);
    ASSERT_TRUE(menu["useEnabled"].get<bool>());
    ASSERT_TRUE(Tap(menu["path"].get<std::string>() + "/panel/useButton"));
    Advance(0.5);

    const json after = Potions();
    EXPECT_FALSE(after["menu"]["open"].get<bool>());
    EXPECT_EQ(after["menu"]["owned"], 0);
    EXPECT_EQ(after["overlays"], json::array({"Berserker"}));
    const int buff = app.GetWorld().Get<PotionController>().GetBerserkerDamage();
    // A buff of zero would let the two damage comparisons below pass without the potion having
    // done anything.
    EXPECT_GT(buff, 0);
    EXPECT_EQ(std::stoi(Text("dungeon/playerCard/damageText")), before + buff)
        << "the hero's card shows the stronger strike";
    // The run's own figure must agree with the text on the card.
    EXPECT_EQ(Send({{"cmd", "state"}})["run"]["player"]["shownDamage"].get<int>(), before + buff);
    EXPECT_EQ(Player()["PotionCounts"]["BerserkerPotionCount"], 0);
}

}  // namespace
}  // namespace delvyn::test
