// Zuvaz's potion shop: the town and travelling forms, the tiles' sale and new tags, a potion's page
// with its count and prices, the confirmation's questions, purchases in gems and coins, refusals
// that spend nothing and a double tap that buys once.
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "common/RichTextColor.h"
#include "profile/PlayerStatistics.h"
#include "shell/NewTopBarController.h"
#include "town/PotionBuyMenuController.h"
#include "town/PotionSelectEntry.h"
#include "town/TownTestWorld.h"
#include "ui/RequireNode.h"

namespace delvyn::test {
namespace {

// Exercises the potion shop inside the town's test world with a small catalogue of four potions,
// from whose prices the expected numbers are worked out. The fixture opens the shop through the
// slide-out screen and collects the shopkeeper's cues as text. Tests then either tap buttons by
// scene path or call the shop controller directly, and compare its state, the labels on the page
// and the player's record. A purchase runs from the potion's page through a question in the
// confirmation dialog, and the record changes when that is answered.
constexpr const char* SHOP = "shell/slideOut/content/potionShop";

class PotionShopTest : public TownTest {
protected:
    // The town's content is reused with its potions replaced. The load is checked with EXPECT
    // because googletest's ASSERT macros cannot be used in a constructor. Cues are kept as shop
    // and moment joined by a colon, in the order heard, so one vector comparison checks both what
    // was said and how often.
    PotionShopTest() : shop(world.Get<PotionBuyMenuController>()), slideOut(world.Get<SlideOutScreenController>()) {
        Json document = TownTestContent();
        // Recovery is on sale (its gem price is below its usual one).
        document["potions"] = Json::parse(R"([
            {"PotionID": 1, "PotionName": "Berserker", "PotionType": 0, "CurrentPrice": 5, "SalePrice": 5},
            {"PotionID": 3, "PotionName": "Barrier", "PotionType": 2, "CurrentPrice": 8, "SalePrice": 8},
            {"PotionID": 4, "PotionName": "Clairvoyance", "PotionType": 3, "CurrentPrice": 3, "SalePrice": 3},
            {"PotionID": 6, "PotionName": "Recovery", "PotionType": 5, "CurrentPrice": 5, "SalePrice": 3}
        ])");
        EXPECT_TRUE(catalogue.LoadDocument(document));
        cueHeard = events.shopkeeperCue.Connect([this](std::string_view shopName, std::string_view moment, Node&) {
            cues.push_back(std::string(shopName) + ":" + std::string(moment));
        });
    }

    // The second that passes here matters to the cue checks: it covers the town greeting at 0.5 s
    // but not the travelling one at 3 s. A failed assertion in this helper ends the helper, not
    // the test that called it.
    void OpenShop(bool travel = false) {
        slideOut.SpawnPotionBuyScreen(travel);
        Advance(1.0);
        ASSERT_TRUE(shop.Root().ActiveInHierarchy());
    }
    // Returns null when there is no tile of that type, so a test should assert on the result
    // before using it.
    const PotionSelectEntry* Tile(PotionType type) const {
        for (const auto& tile : shop.Tiles()) {
            if (tile->Type() == type) return tile.get();
        }
        return nullptr;
    }
    const std::string& DetailText(const char* path) const {
        return RequireText(shop.Root(), std::string("detailView/") + path).Text();
    }
    // Runs the button's action after checking that the node exists, is on screen and is
    // interactable. A false result is therefore a usable answer, as for a disabled minus button.
    // The tap is not placed by position, so a node lying over the button would go unnoticed.
    bool Tap(const std::string& path) {
        Node* node = world.Get<Scene>().Root().Find(path);
        if (!node || !node->ActiveInHierarchy() || !node->GetButton() || !node->GetButton()->interactable) return false;
        node->GetButton()->onTap();
        return true;
    }
    std::string Shop(const std::string& rest) const { return std::string(SHOP) + "/" + rest; }

    PotionBuyMenuController& shop;
    SlideOutScreenController& slideOut;
    std::vector<std::string> cues;
    // Declared after cues, so it is destroyed before the list that its callback writes to.
    Connection cueHeard;
};

TEST_F(PotionShopTest, TheTownAndTheTravellingShopShowTheirOwnHeaderAndMerchant) {
    SetUpPlayer();
    OpenShop();
    EXPECT_EQ(RequireText(shop.Root(), "headerText").Text(), "ZUVAZ'S POTION SHOP");
    EXPECT_EQ(RequireImage(shop.Root(), "merchant").sprite, "zuvaz_town");
    EXPECT_EQ(cues, std::vector<std::string>{"potion:greetingSale"}) << "the greeting waits half a second";
    EXPECT_EQ(shop.Tiles().size(), 4u) << "a tile per catalogue potion, in catalogue order";
    EXPECT_EQ(shop.Tiles()[1]->Type(), PotionType::Barrier);
    ASSERT_TRUE(Tap(Shop("backButton")));
    Advance(1.0);
    EXPECT_EQ(slideOut.CurrentPage(), Page::None);

    cues.clear();
    OpenShop(true);
    ASSERT_TRUE(Tap(Shop("backButton")));
    // Closed after 1 s, the shop is watched until about 5 s, well past the 3 s at which the
    // greeting was due.
    Advance(4.0);
    EXPECT_TRUE(cues.empty()) << "a shop closed before the greeting stays quiet";
    OpenShop(true);
    EXPECT_EQ(RequireText(shop.Root(), "headerText").Text(), "ZUVAZ'S POTIONS TO GO");
    EXPECT_EQ(RequireImage(shop.Root(), "merchant").sprite, "zuvaz_travel");
    EXPECT_TRUE(cues.empty()) << "on the road Zuvaz speaks after 3 s";
    // Together with the second spent in OpenShop this makes 3.1 s.
    Advance(2.1);
    EXPECT_EQ(cues, std::vector<std::string>{"potionTravel:greetingSale"});
}

TEST_F(PotionShopTest, ASaleTileNeverSaysNewAndAnOpenedPotionStopsBeingNew) {
    SetUpPlayer();
    OpenShop();
    ASSERT_NE(Tile(PotionType::Recovery), nullptr);
    EXPECT_TRUE(Tile(PotionType::Recovery)->SaleTagShown());
    EXPECT_FALSE(Tile(PotionType::Recovery)->NewTagShown()) << "on sale, never new";
    EXPECT_TRUE(Tile(PotionType::Berserker)->NewTagShown());
    EXPECT_FALSE(Tile(PotionType::Berserker)->SaleTagShown());
    EXPECT_TRUE(shop.HasSale());

    ASSERT_TRUE(Tap(Shop("listView/tiles/potionTileBerserker")));
    EXPECT_TRUE(shop.InDetailView());
    // Opening the page is what marks the potion as seen, through a setting named after it.
    EXPECT_EQ(settings.GetInt("Berserker_selected"), 1);
    ASSERT_TRUE(Tap(Shop("backButton")));
    EXPECT_FALSE(shop.InDetailView()) << "a page's back button returns to the list";
    EXPECT_FALSE(Tile(PotionType::Berserker)->NewTagShown());
    EXPECT_TRUE(Tile(PotionType::Barrier)->NewTagShown());

    // Opened once before, on sale now and never new: the setting alone does not bring the tag.
    settings.SetInt("Recovery_selected", 0);
    shop.ShowPotionSelectMenu();
    EXPECT_FALSE(Tile(PotionType::Recovery)->NewTagShown());
}

TEST_F(PotionShopTest, TheCountStaysBetweenOneAndFiftyAndThePricesFollowIt) {
    SetUpPlayer();
    OpenShop();
    shop.ShowPotionBuyMenu(PotionType::Barrier);
    EXPECT_EQ(shop.Count(), 1);
    EXPECT_FALSE(shop.MinusEnabled());
    EXPECT_FALSE(Tap(Shop("detailView/minusButton")));
    // Calling the controller directly goes round the disabled button and checks the lower limit
    // itself.
    shop.ChangeCount(-1);
    EXPECT_EQ(shop.Count(), 1);
    EXPECT_FALSE(shop.MinusEnabled());

    ASSERT_TRUE(Tap(Shop("detailView/plusButton")));
    EXPECT_EQ(shop.Count(), 2);
    EXPECT_TRUE(shop.MinusEnabled());
    EXPECT_EQ(StripRichText(DetailText("gemButton/label")), "16 GEMS");
    // Barrier at level 5: k = 2, floor(2^1.2 x 8 x 8) = 147, so 150 coins each.
    EXPECT_EQ(shop.CoinPrice(), 150);
    EXPECT_EQ(StripRichText(DetailText("coinButton/label")), "300 COINS");

    // 2 + 100 is cut to the limit of 50 rather than refused.
    shop.ChangeCount(100);
    EXPECT_EQ(shop.Count(), 50);
    EXPECT_EQ(StripRichText(DetailText("gemButton/label")), "400 GEMS") << "gems are linear in the count";
    // Rounding is done per potion before multiplying: 50 x 150 = 7,500, where 50 x 147 would have
    // given 7,350.
    EXPECT_EQ(StripRichText(DetailText("coinButton/label")), "7,500 COINS");
    EXPECT_EQ(DetailText("countText"), "50");
    shop.ChangeCount(-49);
    EXPECT_EQ(shop.Count(), 1);
    EXPECT_FALSE(shop.MinusEnabled());

    // A new page starts again at one.
    shop.ChangeCount(4);
    shop.ShowPotionBuyMenu(PotionType::Berserker);
    EXPECT_EQ(shop.Count(), 1);
    EXPECT_EQ(DetailText("nameText"), "Berserker");
}

TEST_F(PotionShopTest, TheCoinPriceIsTheOneAtTheLevelOfTheVisit) {
    SetUpPlayer();
    OpenShop();
    shop.ShowPotionBuyMenu(PotionType::Berserker);
    // Level 5 gives k = 2 and floor(2^1.2 x 4 x 5) = 45, taken up to the next 50.
    EXPECT_EQ(shop.CoinPrice(), 50);
    shop.ShowPotionBuyMenu(PotionType::Clairvoyance);
    EXPECT_EQ(shop.CoinPrice(), 350) << "clairvoyance costs the same at every level";
    shop.ShowPotionBuyMenu(PotionType::Recovery);
    EXPECT_EQ(shop.CoinPrice(), 150);
    // The first tap returns to the list and the second closes the shop, so that the opening below
    // counts as a new visit.
    ASSERT_TRUE(Tap(Shop("backButton")));
    ASSERT_TRUE(Tap(Shop("backButton")));
    Advance(1.0);

    Current().Level = 18;  // levelled up between two visits: k = 3, floor(3^1.2 x 4 x 5) = 74
    OpenShop();
    shop.ShowPotionBuyMenu(PotionType::Berserker);
    // 74 goes up to 100, although 50 is nearer: coin prices are rounded up in steps of 50.
    EXPECT_EQ(shop.CoinPrice(), 100);
    EXPECT_EQ(StripRichText(DetailText("coinButton/label")), "100 COINS");
    shop.ShowPotionBuyMenu(PotionType::Clairvoyance);
    EXPECT_EQ(shop.CoinPrice(), 350);
}

TEST_F(PotionShopTest, TheQuestionNamesTheTotalAndTheCountInTheSingularForOne) {
    EXPECT_EQ(PotionBuyMenuController::BuyQuestion(true, 5, 1, "Berserker"),
              "Are you sure you want to use \n <color=#A4B5FF>5 GEMS</color> to buy \n1 Berserker POTION?");
    // The caller passes the total, here 3 x 350, and not the price of one.
    EXPECT_EQ(PotionBuyMenuController::BuyQuestion(false, 1050, 3, "Clairvoyance"),
              "Are you sure you want to use \n <color=#FFE400>1,050 COINS</color> to buy \n3 Clairvoyance POTIONS?");
    // Coins are grouped in thousands and gems are not, hence 1,050 above but 1000 here.
    EXPECT_EQ(PotionBuyMenuController::BuyQuestion(true, 1000, 2, "Barrier"),
              "Are you sure you want to use \n <color=#A4B5FF>1000 GEMS</color> to buy \n2 Barrier POTIONS?");
}

TEST_F(PotionShopTest, BuyingWithGemsPaysCountsSavesAndSendsOnce) {
    Player record = TownTestPlayer();
    record.Gems = 40;  // enough for the same purchase twice
    SetUpPlayer(record);
    OpenShop();
    shop.ShowPotionBuyMenu(PotionType::Berserker);
    shop.ChangeCount(2);  // 3 potions
    cues.clear();

    // A double tap on the gem button asks once more; the answer buys once.
    ASSERT_TRUE(Tap(Shop("detailView/gemButton")));
    Tap(Shop("detailView/gemButton"));
    ASSERT_TRUE(confirm.IsOpen());
    EXPECT_EQ(confirm.ShownText(),
              "Are you sure you want to use \n <color=#A4B5FF>15 GEMS</color> to buy \n3 Berserker POTIONS?");
    Advance(0.1);
    ASSERT_TRUE(Tap("confirmDialog/confirmButton"));
    EXPECT_FALSE(Tap("confirmDialog/confirmButton"));
    confirm.ConfirmButton();  // even called again by hand, the answer was given
    Advance(0.1);
    EXPECT_FALSE(confirm.IsOpen());

    // 15 gems were paid once; a second purchase would have been affordable and left 10.
    EXPECT_EQ(Current().Gems, 25);
    EXPECT_EQ(Current().Coins, 300);
    EXPECT_EQ(players.GetPlayerPotionCountByType(PotionType::Berserker), 3);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::POTIONS_BOUGHT), 3);
    EXPECT_EQ(DetailText("ownedText"), "OWNED: 3");
    EXPECT_EQ(shop.Count(), 3) << "the count is kept after a purchase";
    EXPECT_EQ(shop.Bursts(), 1);
    EXPECT_EQ(cues, std::vector<std::string>{"potion:purchase"});
    ASSERT_FALSE(sender.sent.empty()) << "the purchase goes to the backend";
    Advance(3.0);
    EXPECT_EQ(RequireText(world.Get<NewTopBarController>().TownNumbers(), "gemsText").Text(), "25");
}

TEST_F(PotionShopTest, BuyingWithCoinsPaysThePriceAtTheLevel) {
    SetUpPlayer();  // 300 coins, level 5
    OpenShop();
    shop.ShowPotionBuyMenu(PotionType::Recovery);
    shop.ChangeCount(1);
    // 2 x 150 is exactly the purse of 300, so this also checks that a price equal to the balance
    // is accepted.
    shop.ShowBuyPopup(false);
    EXPECT_EQ(confirm.ShownText(),
              "Are you sure you want to use \n <color=#FFE400>300 COINS</color> to buy \n2 Recovery POTIONS?");
    confirm.ConfirmButton();
    EXPECT_EQ(Current().Coins, 0);
    EXPECT_EQ(Current().Gems, 10);
    EXPECT_EQ(players.GetPlayerPotionCountByType(PotionType::Recovery), 2);
}

TEST_F(PotionShopTest, AShortPurseShowsItsNoticeAndSpendsNothing) {
    SetUpPlayer();  // 300 coins, 10 gems
    OpenShop();
    shop.ShowPotionBuyMenu(PotionType::Barrier);
    shop.ChangeCount(1);  // 16 gems, 300 coins
    shop.ChangeCount(1);  // 24 gems, 450 coins
    const std::vector<std::tuple<bool, ConfirmType, const char*>> cases = {
        {true, ConfirmType::TakeToShop, PotionConfirmMenuController::NOT_ENOUGH_GEMS_TEXT},
        {false, ConfirmType::None, PotionConfirmMenuController::NOT_ENOUGH_COINS_TEXT}};
    for (const auto& [gems, type, text] : cases) {
        SCOPED_TRACE(gems ? "gems" : "coins");
        shop.ShowBuyPopup(gems);
        ASSERT_TRUE(confirm.IsOpen());
        EXPECT_EQ(confirm.CurrentType(), type);
        EXPECT_EQ(confirm.ShownText(), text);
        // Without closing the notice, the next round's IsOpen check could be met by this one.
        confirm.ExitButton();
        Advance(0.1);
    }
    // Affordable when asked, short when answered: still nothing is spent.
    shop.ChangeCount(-2);
    // Back at one potion the cost is 150 of 300 coins, so the question is asked.
    shop.ShowBuyPopup(false);
    ASSERT_EQ(confirm.CurrentType(), ConfirmType::Confirm);
    // The purse drops below the price while the question is open, which the answer must notice by
    // checking the balance again.
    Current().Coins = 100;
    confirm.ConfirmButton();
    EXPECT_EQ(confirm.CurrentType(), ConfirmType::None);

    EXPECT_EQ(Current().Coins, 100);
    EXPECT_EQ(Current().Gems, 10);
    EXPECT_EQ(players.GetPlayerPotionCountByType(PotionType::Barrier), 0);
    EXPECT_EQ(players.GetStatByName(PlayerStatistics::POTIONS_BOUGHT), 0);
    EXPECT_EQ(shop.Bursts(), 0);
}

}  // namespace
}  // namespace delvyn::test
