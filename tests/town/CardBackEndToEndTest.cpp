// The card-back building and the backs the run's cards wear, driven through the automation console.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/GameApp.h"
#include "app/Platform.h"
#include "platform/AutomationConsole.h"
#include "platform/scene/Image.h"
#include "profile/PlayerController.h"
#include "run/EncounterCardController.h"
#include "run/GameflowController.h"

namespace delvyn::test {
namespace {

using nlohmann::json;

class CardBackEndToEndTest : public testing::Test {
protected:
    CardBackEndToEndTest() : app(MakeMemoryPlatform(5), AppOptions{}), console(app.GetWorld().Get<AutomationConsole>()) {}

    json Send(const json& command) {
        json answer = json::parse(console.HandleLine(command.dump()));
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    json Tap(const std::string& path) { return Send({{"cmd", "tap"}, {"path", path}}); }
    json AdvanceUntil(const std::string& path, double limit = 30.0) {
        return Send({{"cmd", "advance"}, {"until", path}, {"limit", limit}});
    }
    json Advance(double seconds) { return Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    json State() { return Send({{"cmd", "state"}}); }
    bool MarkerShown() {
        const json tree = Send({{"cmd", "tree"}, {"path", "town/cardBackShopButton/exclamationMark"}});
        return tree.dump().find("\"active\":true") != std::string::npos;
    }

    GameApp app;
    AutomationConsole& console;
};

TEST_F(CardBackEndToEndTest, OpeningTheShopClearsTheMarkerAndTheNextRunsCardsWearTheWornBack) {
    AdvanceUntil("confirmDialog");
    Tap("confirmDialog/confirmButton");
    AdvanceUntil("town");
    Advance(3.0);

    json backs = State()["cardBacks"];
    EXPECT_EQ(backs["count"], 40);
    EXPECT_EQ(backs["owned"], json::array({0, 1}));
    EXPECT_EQ(backs["equipped"], 0);
    EXPECT_FALSE(backs["tappedShop"].get<bool>());

    Tap("town/cardBackShopButton");
    Advance(1.0);
    EXPECT_TRUE(State()["cardBacks"]["tappedShop"].get<bool>());
    EXPECT_FALSE(MarkerShown());

    PlayerController& players = app.GetWorld().Get<PlayerController>();
    players.AddCardBackToPlayer(30);
    players.ChangeCardBack(30);
    backs = State()["cardBacks"];
    EXPECT_EQ(backs["equipped"], 30);
    EXPECT_TRUE(backs["cardBacks"][30]["owned"].get<bool>());
    EXPECT_TRUE(backs["cardBacks"][30]["equipped"].get<bool>());

    Send({{"cmd", "startZone"}, {"zoneID", 1}});
    AdvanceUntil("dungeon/choiceButtons/continueButton", 10.0);
    GameflowController& gameflow = app.GetWorld().Get<GameflowController>();
    ASSERT_FALSE(gameflow.remainingCards.empty());
    for (EncounterCardController* card : gameflow.remainingCards) {
        EXPECT_EQ(card->GetNode().Find("cardBack")->GetImage()->sprite, "cardback_30");
        EXPECT_EQ(card->GetCardBackType(), CardBackType::Particle);
    }
}

}  // namespace
}  // namespace delvyn::test
