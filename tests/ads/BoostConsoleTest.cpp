// A player from outside buys boosts through the automation console: from the landing screen and a
// new account into the town, into the training grounds, three levels chosen and paid in coins,
// a refused tap and a double tap, then Vozur's cart paid in gems; the panel goes up again and the
// top bar shows what is left.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/GameApp.h"
#include "app/Platform.h"
#include "platform/AutomationConsole.h"
#include "profile/BoostMath.h"
#include "profile/PlayerController.h"
#include "support/WalkThroughsSeen.h"

namespace delvyn::test {
namespace {

using nlohmann::json;

constexpr const char* EXP_MENU = "shell/slideOut/content/expBoostMenu";
constexpr const char* COIN_MENU = "shell/slideOut/content/coinBoostMenu";

class BoostConsoleTest : public testing::Test {
protected:
    BoostConsoleTest()
        : app(WithWalkThroughsSeen(MakeMemoryPlatform(5)), AppOptions{}),
          console(app.GetWorld().Get<AutomationConsole>()) {}

    json Ask(const json& command) { return json::parse(console.HandleLine(command.dump())); }
    json Send(const json& command) {
        json answer = Ask(command);
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    bool Tap(const std::string& path) { return Ask({{"cmd", "tap"}, {"path", path}}).value("ok", false); }
    bool AdvanceUntil(const std::string& path, double limit = 30.0) {
        return Ask({{"cmd", "advance"}, {"until", path}, {"limit", limit}}).value("ok", false);
    }
    void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    json Boosts() { return Send({{"cmd", "state"}})["boosts"]; }
    json PlayerRecord() { return Send({{"cmd", "player"}})["player"]; }
    std::string Text(const std::string& path) {
        return Send({{"cmd", "tree"}, {"path", path}, {"depth", 0}})["node"].value("text", "");
    }

    GameApp app;
    AutomationConsole& console;
};

TEST_F(BoostConsoleTest, ANewPlayerBuysTrainingWithCoinsAndVozursBoostWithGems) {
    ASSERT_TRUE(AdvanceUntil("confirmDialog"));
    ASSERT_TRUE(Tap("confirmDialog/confirmButton"));
    ASSERT_TRUE(AdvanceUntil("town"));
    Advance(3.0);
    // The purse a few runs would have filled.
    PlayerController& players = app.GetWorld().Get<PlayerController>();
    players.AddCoinsToPlayer(5000 - PlayerRecord()["Coins"].get<int>());
    players.AddGemsToPlayer(200 - PlayerRecord()["Gems"].get<int>());

    // The training grounds open at the owned level with nothing for sale.
    ASSERT_TRUE(Tap("town/trainingGroundsButton"));
    ASSERT_TRUE(AdvanceUntil(EXP_MENU));
    Advance(1.0);
    json exp = Boosts()["exp"];
    EXPECT_EQ(Boosts()["open"], "exp");
    EXPECT_EQ(exp["path"], EXP_MENU);
    EXPECT_EQ(exp["ownedLevel"], 0);
    EXPECT_EQ(exp["buttons"], (json{{"minus", false}, {"plus", true}, {"gemBuy", false}, {"coinBuy", false}}));
    EXPECT_FALSE(Tap(std::string(EXP_MENU) + "/coinBuyButton")) << "nothing is chosen yet";

    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap(std::string(EXP_MENU) + "/plusButton"));
    const long long price = BoostMath::CoinPriceBetween(0, 3);
    exp = Boosts()["exp"];
    EXPECT_EQ(exp["currentLevel"], 3);
    EXPECT_EQ(exp["coinCost"], price);
    EXPECT_EQ(exp["gemCost"], BoostMath::GemPriceBetween(0, 3));
    EXPECT_EQ(exp["text"], "<color=#FFE400>+30</color>%\nBonus <color=#FFE400>EXP</color>");

    // Two quick taps on the buy button and two on the answer buy the three levels once.
    ASSERT_TRUE(Tap(std::string(EXP_MENU) + "/coinBuyButton"));
    Tap(std::string(EXP_MENU) + "/coinBuyButton");
    ASSERT_TRUE(Tap("confirmDialog/confirmButton"));
    Tap("confirmDialog/confirmButton");
    Advance(2.0);
    exp = Boosts()["exp"];
    EXPECT_EQ(exp["ownedLevel"], 3);
    EXPECT_EQ(exp["coinCost"], 0);
    json player = PlayerRecord();
    EXPECT_EQ(player["ExperienceBoost"], 3);
    EXPECT_EQ(player["Coins"], 5000 - price);
    EXPECT_EQ(Text("shell/topBar/townNumbers/coinsText"), std::to_string(5000 - price)) << "the top bar counted down";

    ASSERT_TRUE(Tap(std::string(EXP_MENU) + "/backButton"));
    Advance(1.5);
    EXPECT_TRUE(Boosts()["open"].is_null());

    // Vozur's cart, two levels for gems.
    ASSERT_TRUE(Tap("town/coinBoostButton"));
    ASSERT_TRUE(AdvanceUntil(COIN_MENU));
    Advance(1.0);
    EXPECT_EQ(Boosts()["open"], "coin");
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(Tap(std::string(COIN_MENU) + "/plusButton"));
    ASSERT_TRUE(Tap(std::string(COIN_MENU) + "/gemBuyButton"));
    ASSERT_TRUE(Tap("confirmDialog/confirmButton"));
    Advance(2.0);
    player = PlayerRecord();
    EXPECT_EQ(player["CoinBoost"], 2);
    EXPECT_EQ(player["Gems"], 200 - BoostMath::GemPriceBetween(0, 2));
    EXPECT_EQ(player["Coins"], 5000 - price) << "gems only";
    EXPECT_EQ(Boosts()["coin"]["text"], "<color=#FFE400>+20</color>%\nBonus <color=#FFE400>COINS</color>");
    ASSERT_TRUE(Tap(std::string(COIN_MENU) + "/backButton"));
    Advance(1.5);
    EXPECT_EQ(Send({{"cmd", "state"}})["shell"]["page"], "None");
}

}  // namespace
}  // namespace delvyn::test
