// A trinket bought, worn and fought with, all through the automation console as a player from
// outside would: a new account, the town's trinket stall, a closed bag bought with gems and
// revealed, the equip button, and a run whose player card strikes with the trinket's bonus.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/GameApp.h"
#include "app/Platform.h"
#include "content/AssetStorage.h"
#include "platform/AutomationConsole.h"
#include "profile/PlayerController.h"
#include "support/WalkThroughsSeen.h"

namespace delvyn::test {
namespace {

using nlohmann::json;

constexpr const char* SHOP = "shell/slideOut/content/trinketShop";
constexpr int CHARM = 2;  // the shipped Goblin Tooth Charm: level 3, 40 gems, weapon damage x1.1

class TrinketEndToEndTest : public testing::Test {
protected:
    TrinketEndToEndTest()
        : app(WithWalkThroughsSeen(MakeMemoryPlatform(5)), AppOptions{}),
          console(app.GetWorld().Get<AutomationConsole>()) {}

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
    json Trinkets() { return Send({{"cmd", "state"}})["trinkets"]; }
    json Player() { return Send({{"cmd", "player"}})["player"]; }
    static std::string Shop(const std::string& rest) { return std::string(SHOP) + "/" + rest; }

    static json Tile(const json& state, int id) {
        for (const json& tile : state["list"]) {
            if (tile["id"] == id) return tile;
        }
        return json();
    }

    GameApp app;
    AutomationConsole& console;
};

TEST_F(TrinketEndToEndTest, ABagBoughtInTheShopIsRevealedWornAndStrikesHarderInTheNextRun) {
    ASSERT_TRUE(AdvanceUntil("confirmDialog"));
    ASSERT_TRUE(Tap("confirmDialog/confirmButton"));
    ASSERT_TRUE(AdvanceUntil("town"));
    Advance(3.0);
    // The account has grown since: level 3 with 50 gems (a new one starts at level 1 with 10).
    PlayerController& players = app.GetWorld().Get<PlayerController>();
    players.GetCurrentPlayer()->Level = 3;
    players.AddGemsToPlayer(50 - players.GetCurrentPlayer()->Gems);
    const AssetStorage& catalogue = app.GetWorld().Get<AssetStorage>();
    const int weaponDamage = catalogue.GetLootByID(players.GetCurrentPlayer()->WeaponID)->Damage;

    // The stall: the charm is a closed bag with a new tag, its picture the catalogue's bag.
    ASSERT_TRUE(Tap("town/trinketShopButton"));
    ASSERT_TRUE(AdvanceUntil(Shop("selectMenu/tiles/trinket2")));
    Advance(1.0);
    json state = Trinkets();
    EXPECT_TRUE(state["open"].get<bool>());
    json tile = Tile(state, CHARM);
    ASSERT_FALSE(tile.is_null());
    EXPECT_EQ(tile["state"], "bag");
    EXPECT_TRUE(tile["newTag"].get<bool>());
    EXPECT_FALSE(tile["equipped"].get<bool>());
    EXPECT_NE(catalogue.GetSpriteByKey(tile["picture"].get<std::string>()), nullptr) << tile["picture"];
    EXPECT_EQ(Tile(state, 1)["newTag"], false);

    ASSERT_TRUE(Tap(tile["path"].get<std::string>()));
    Advance(0.5);
    json detail = Trinkets()["detail"];
    EXPECT_EQ(detail["id"], CHARM);
    EXPECT_EQ(detail["name"], "???");
    EXPECT_EQ(detail["cost"], 40);
    EXPECT_TRUE(detail["buyInteractable"].get<bool>());
    EXPECT_FALSE(detail["equipShown"].get<bool>());
    EXPECT_FALSE(detail["arrows"].get<bool>());

    // Bought through the confirm dialog; the card turns to show what the bag held.
    ASSERT_TRUE(Tap(Shop("detailMenu/buyButton")));
    ASSERT_TRUE(AdvanceUntil("confirmDialog/confirmButton", 5.0));
    ASSERT_TRUE(Tap("confirmDialog/confirmButton"));
    Advance(1.5);
    detail = Trinkets()["detail"];
    EXPECT_EQ(detail["name"], "Goblin Tooth Charm");
    EXPECT_FALSE(detail["buyInteractable"].get<bool>());
    EXPECT_TRUE(detail["equipInteractable"].get<bool>());
    EXPECT_TRUE(detail["arrows"].get<bool>()) << "the empty pocket and the charm are owned";
    json player = Player();
    EXPECT_EQ(player["Gems"], 10);
    EXPECT_EQ(player["UnlockedTrinkets"], "[0,2]");
    EXPECT_EQ(player["TrinketID"], 0) << "not worn until equipped";

    ASSERT_TRUE(Tap(Shop("detailMenu/equipButton")));
    detail = Trinkets()["detail"];
    EXPECT_TRUE(detail["equippedIcon"].get<bool>());
    EXPECT_FALSE(detail["equipInteractable"].get<bool>());
    EXPECT_EQ(Player()["TrinketID"], CHARM);

    // Back through the list to the town, and into a run.
    ASSERT_TRUE(Tap(Shop("detailMenu/backButton")));
    EXPECT_EQ(Tile(Trinkets(), CHARM)["equipped"], true);
    ASSERT_TRUE(Tap(Shop("selectMenu/backButton")));
    Advance(1.5);
    EXPECT_FALSE(Trinkets()["open"].get<bool>());
    ASSERT_TRUE(Send({{"cmd", "startZone"}, {"zoneID", 1}}).value("ok", false));
    ASSERT_TRUE(AdvanceUntil("dungeon/choiceButtons/continueButton", 10.0));
    // ceil(1.1 x 5) - 5 = 1 over the starting weapon's 5.
    ASSERT_EQ(weaponDamage, 5);
    const json run = Send({{"cmd", "state"}})["run"]["player"];
    EXPECT_EQ(run["currentDamage"], weaponDamage + 1);
    const json card = Send({{"cmd", "tree"}, {"path", "dungeon/playerCard/damageText"}, {"depth", 0}});
    EXPECT_EQ(card["node"]["text"], std::to_string(weaponDamage + 1)) << "the player card shows the charm's bonus";
}

}  // namespace
}  // namespace delvyn::test
