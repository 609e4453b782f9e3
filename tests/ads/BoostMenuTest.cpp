// The training grounds and Vozur's cart: choosing levels, their summed prices, which buttons take
// a tap, the boost text, and the sale with coins or gems through the confirmation dialog (paid
// once, stored, saved and sent), refused sales and double taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ads/CoinBoostMenuController.h"
#include "ads/ExpBoostMenuController.h"
#include "platform/Scene.h"
#include "profile/BoostMath.h"
#include "shell/NewTopBarController.h"
#include "support/RecordingSoundCues.h"
#include "town/TownTestWorld.h"

namespace delvyn::test {
namespace {

// Runs one set of sale checks against both boost shops, with ShopCase holding what differs between
// them: the player field, the wording, the sound and the shop id. The fixture builds a new menu
// for each test over the town world, and its listener records the shopkeeper cues. A test begins
// with Open, which stores the player before calling Setup, because the menu starts from the owned
// level. Plus then moves the choice, ShowBuyPopup passes the summed price to the confirmation
// dialog, and the dialog's button completes the sale. The outcome is read back from the player,
// the save, the sender, the sounds and the cues.
struct ShopCase {
    const char* name;
    // Selects the controller class, the player field that is read and written, and the shopkeeper
    // line expected after a gem sale.
    bool coinShop;
    const char* bonusWord;
    const char* upgradeSound;
    const char* shop;
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages; without it
// the parameter would be printed as raw bytes.
void PrintTo(const ShopCase& shop, std::ostream* out) { *out << shop.name; }

const ShopCase TRAINING_GROUNDS{"TrainingGrounds", false, "EXP", "Upgrade_Training", "trainer"};
const ShopCase VOZURS_CART{"VozursCart", true, "COINS", "Vozur_Upgrade", "cart"};

struct HeardCue {
    std::string shop;
    std::string moment;
    // Decided inside the listener by comparing addresses, so no pointer to the node has to be
    // kept.
    bool atTheAnchor;
};

// One shop built over the town world's player service, dialog and top bar, with its own sound
// recorder and shopkeeper signal.
class BoostShopTest : public TownTest, public testing::WithParamInterface<ShopCase> {
protected:
    BoostShopTest() {
        // Built in the constructor body, when the members declared below already exist. The close
        // callback only counts, so a test can tell that the back button reached it.
        const BoostMenuCollaborators with{sounds,  players,
                                          confirm, world.Get<NewTopBarController>(),
                                          cue,     [this] { ++closes; }};
        Node& parent = world.Get<Scene>().Root();
        if (GetParam().coinShop) menu = std::make_unique<CoinBoostMenuController>(parent, with);
        else menu = std::make_unique<ExpBoostMenuController>(parent, with);
        // Connected after the menu is made, because the listener dereferences it. The views are
        // copied into strings, as they need not outlive the call.
        listening = cue.Connect([this](std::string_view shop, std::string_view moment, Node& anchor) {
            heard.push_back({std::string(shop), std::string(moment), &anchor == &menu->BalloonAnchor()});
        });
    }

    // A player owning `level` of the shop's boost, with the given purse; the menu opened from the town.
    void Open(int level, int coins = 0, int gems = 0) {
        // The conditional below yields the chosen field itself, not a copy, so the assignment
        // writes the level into the record.
        Player record = TownTestPlayer();
        (GetParam().coinShop ? record.CoinBoost : record.ExperienceBoost) = level;
        record.Coins = coins;
        record.Gems = gems;
        // Must come before Setup; otherwise the menu would start from the previous player's level.
        SetUpPlayer(record);
        menu->Setup(true);
    }
    // Reads the stored player rather than the menu, so a sale that only changed the display would
    // be noticed.
    int OwnedLevel() { return GetParam().coinShop ? Current().CoinBoost : Current().ExperienceBoost; }
    void Plus(int times) {
        // Calls the handler directly and so bypasses the button's interactable flag; Live checks
        // that flag separately.
        for (int i = 0; i < times; ++i) menu->PlusButtonPress();
    }
    static bool Live(const Node& button) { return button.GetButton()->interactable; }
    std::vector<std::string> Moments() const {
        std::vector<std::string> moments;
        for (const HeardCue& cue : heard) moments.push_back(cue.moment);
        return moments;
    }

    // Members are destroyed in reverse order, so the menu goes before the cue, the recorder and
    // the counter it was given. Keep it declared last.
    RecordingSoundCues sounds;
    ShopkeeperCue cue;
    Connection listening;
    std::vector<HeardCue> heard;
    int closes = 0;
    std::unique_ptr<BoostMenuController> menu;
};

TEST_P(BoostShopTest, ThreeLevelsFromTwentyEightSumTheirPricesAndMinusTakesOffTheLastOnly) {
    Open(28);
    Plus(3);
    EXPECT_EQ(menu->CurrentBoost(), 31);
    EXPECT_EQ(menu->MinBoost(), 28);
    // Each level entered is charged and the owned one is not: going from 28 to 31 costs levels 29,
    // 30 and 31.
    EXPECT_EQ(menu->CurrentCoinCost(), BoostMath::CoinPrice(29) + BoostMath::CoinPrice(30) + BoostMath::CoinPrice(31));
    EXPECT_EQ(menu->CurrentGemCost(), BoostMath::GemPrice(29) + BoostMath::GemPrice(30) + BoostMath::GemPrice(31));
    EXPECT_EQ(menu->CoinBuyButton().Find("label")->GetText()->Text(), std::to_string(menu->CurrentCoinCost()));
    EXPECT_EQ(menu->GemBuyButton().Find("label")->GetText()->Text(), std::to_string(menu->CurrentGemCost()));

    menu->MinusButtonPress();
    EXPECT_EQ(menu->CurrentBoost(), 30);
    EXPECT_EQ(menu->CurrentCoinCost(), BoostMath::CoinPrice(29) + BoostMath::CoinPrice(30));
    EXPECT_EQ(menu->CurrentGemCost(), BoostMath::GemPrice(29) + BoostMath::GemPrice(30));
}

TEST_P(BoostShopTest, NothingIsForSaleUntilANewLevelIsChosenAndNothingAboveOneHundred) {
    struct Row {
        int owned;
        int pluses;
        bool minus, plus, buy;
    };
    // One plus from 99 reaches 100, so plus goes dead while minus and both buy buttons are live.
    // With no plus pressed, minus and buy are dead at 0, 99 and 100 alike.
    for (const Row& row : {Row{0, 0, false, true, false}, Row{0, 1, true, true, true}, Row{99, 0, false, true, false},
                           Row{99, 1, true, false, true}, Row{100, 0, false, false, false}}) {
        SCOPED_TRACE("owned " + std::to_string(row.owned) + ", plus pressed " + std::to_string(row.pluses));
        // The same menu is reopened for each row, so Setup must also discard the choice left by
        // the row before.
        Open(row.owned);
        Plus(row.pluses);
        EXPECT_EQ(Live(menu->MinusButton()), row.minus);
        EXPECT_EQ(Live(menu->PlusButton()), row.plus);
        EXPECT_EQ(Live(menu->GemBuyButton()), row.buy);
        EXPECT_EQ(Live(menu->CoinBuyButton()), row.buy);
    }
    // The buttons' rule holds for callers that press anyway.
    Open(100);
    // At 100 the cap stops plus and the owned level stops minus, so the choice stays put and costs
    // nothing.
    menu->PlusButtonPress();
    menu->MinusButtonPress();
    EXPECT_EQ(menu->CurrentBoost(), 100);
    EXPECT_EQ(menu->CurrentCoinCost(), 0);
}

TEST_P(BoostShopTest, TheBoostTextShowsThePercentOfTheChosenLevel) {
    const std::string word = GetParam().bonusWord;
    Open(0);
    EXPECT_EQ(menu->ShownText(), "<color=#FFE400>+0</color>%\nBonus <color=#FFE400>" + word + "</color>");
    Open(5);
    // Each level is worth ten percent: 5 owned plus 2 chosen is level 7, shown as +70.
    Plus(2);
    EXPECT_EQ(menu->ShownText(), "<color=#FFE400>+70</color>%\nBonus <color=#FFE400>" + word + "</color>");
    menu->MinusButtonPress();
    menu->MinusButtonPress();
    EXPECT_EQ(menu->ShownText(), "<color=#FFE400>+50</color>%\nBonus <color=#FFE400>" + word + "</color>");
}

TEST_P(BoostShopTest, OpeningFromTheTownGreetsAndTheBackButtonCloses) {
    Open(3);
    EXPECT_EQ(heard.size(), 1u);
    // EXPECT does not stop the test, so at() is used: it throws on an empty list where an index
    // would read out of range.
    EXPECT_EQ(heard.at(0).shop, GetParam().shop);
    EXPECT_EQ(heard.at(0).moment, "greeting");
    EXPECT_TRUE(heard.at(0).atTheAnchor);
    menu->Setup(false);
    EXPECT_EQ(heard.size(), 1u) << "a restart after a sale does not greet again";
    menu->Root().Find("backButton")->GetButton()->onTap();
    EXPECT_EQ(closes, 1);
}

TEST_P(BoostShopTest, BuyingWithCoinsPaysOnceStoresTheLevelAndStartsOverFromIt) {
    Open(1, 10000, 500);
    Plus(2);
    // Two levels above the owned 1 are 2 and 3; level 1 is already paid for.
    const long long price = BoostMath::CoinPrice(2) + BoostMath::CoinPrice(3);
    menu->ShowBuyPopup(false);
    ASSERT_TRUE(confirm.IsOpen());
    EXPECT_EQ(confirm.CurrentType(), ConfirmType::Confirm);
    EXPECT_EQ(confirm.ShownText(),
              "Are you sure you want to use \n <color=#FFE400>" + std::to_string(price) + " COINS</color> to upgrade?");
    // Drops the greeting that Open caused, so that Moments lists the sale's cues alone.
    heard.clear();
    confirm.ConfirmButton();

    EXPECT_EQ(Current().Coins, 10000 - price);
    EXPECT_EQ(Current().Gems, 500);
    EXPECT_EQ(OwnedLevel(), 3);
    EXPECT_FALSE(menu->WithGems());
    // Loads the saved copy instead of asking Current, which would show the new level even if
    // nothing had been written.
    const std::optional<Player> saved = players.LoadLocalPlayer();
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(GetParam().coinShop ? saved->CoinBoost : saved->ExperienceBoost, 3) << "the level is saved";
    ASSERT_FALSE(sender.sent.empty());
    const Player& sent = sender.sent.back().player;
    EXPECT_EQ(GetParam().coinShop ? sent.CoinBoost : sent.ExperienceBoost, 3) << "and sent";
    // The sent record must carry the reduced purse together with the new level, so the payment has
    // to be taken before sending.
    EXPECT_EQ(sent.Coins, 10000 - price);

    EXPECT_EQ(sounds.Count(GetParam().upgradeSound), 1);
    EXPECT_EQ(sounds.cues.back().channel, BoostMenuController::UPGRADE_CHANNEL);
    EXPECT_EQ(Moments(), std::vector<std::string>{"afterUpgrade"});
    EXPECT_NE(menu->Root().Find("boostText")->Find("spawned1"), nullptr) << "the sale's burst";

    // The sale restarts the menu at 3: minimum and choice agree, the cost is 0, and another
    // purchase needs a new plus first.
    EXPECT_EQ(menu->MinBoost(), 3);
    EXPECT_EQ(menu->CurrentBoost(), 3);
    EXPECT_EQ(menu->CurrentCoinCost(), 0);
    EXPECT_FALSE(Live(menu->CoinBuyButton()));
}

TEST_P(BoostShopTest, BuyingWithGemsPaysOnlyGems) {
    Open(29, 10000, 2500);
    Plus(2);
    const long long gems = BoostMath::GemPrice(30) + BoostMath::GemPrice(31);
    menu->ShowBuyPopup(true);
    EXPECT_EQ(confirm.ShownText(),
              "Are you sure you want to use \n <color=#A4B5FF>" + std::to_string(gems) + " GEMS</color> to upgrade?");
    heard.clear();
    confirm.ConfirmButton();
    EXPECT_EQ(Current().Gems, 2500 - gems);
    EXPECT_EQ(Current().Coins, 10000);
    EXPECT_EQ(OwnedLevel(), 31);
    EXPECT_TRUE(menu->WithGems());
    // Vozur has a line of his own for gems; the trainer says the same either way.
    EXPECT_EQ(Moments(), std::vector<std::string>{GetParam().coinShop ? "afterUpgradeGems" : "afterUpgrade"});
}

TEST_P(BoostShopTest, AShortfallShowsItsNoticeAndSpendsNothing) {
    // Both purses are short of the price of level 5, so either way of paying must be refused.
    Open(4, 100, 5);
    Plus(1);
    menu->ShowBuyPopup(false);
    EXPECT_EQ(confirm.CurrentType(), ConfirmType::None);
    EXPECT_EQ(confirm.ShownText(), PotionConfirmMenuController::NOT_ENOUGH_COINS_TEXT);
    // The coin notice is dismissed before gems are tried, so the second notice is not mixed up
    // with the first.
    confirm.ExitButton();
    menu->ShowBuyPopup(true);
    EXPECT_EQ(confirm.CurrentType(), ConfirmType::TakeToShop);
    EXPECT_EQ(confirm.ShownText(), PotionConfirmMenuController::NOT_ENOUGH_GEMS_TEXT);
    confirm.ConfirmButton();  // the notice's action does nothing

    EXPECT_EQ(Current().Coins, 100);
    EXPECT_EQ(Current().Gems, 5);
    EXPECT_EQ(OwnedLevel(), 4);
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_EQ(sounds.Count(GetParam().upgradeSound), 0);
    EXPECT_EQ(menu->CurrentBoost(), 5) << "the choice stays for another try";
}

TEST_P(BoostShopTest, ADoubleTapBuysOnce) {
    Open(0, 10000);
    Plus(3);
    // The lower bound is the owned level and is not charged, so this covers levels 1, 2 and 3.
    const long long price = BoostMath::CoinPriceBetween(0, 3);
    Node& buy = menu->CoinBuyButton();
    buy.GetButton()->onTap();
    buy.GetButton()->onTap();
    // Copied out so that both calls run the handler of the open dialog, even if the first call
    // closes it or changes the button. The second call must find nothing left to buy.
    std::function<void()> confirmTap = confirm.Root().Find("confirmButton")->GetButton()->onTap;
    confirmTap();
    confirmTap();
    EXPECT_EQ(Current().Coins, 10000 - price);
    EXPECT_EQ(OwnedLevel(), 3);
    EXPECT_EQ(sounds.Count(GetParam().upgradeSound), 1);
    EXPECT_FALSE(confirm.IsOpen());
}

// GoogleTest accepts only letters, digits and underscores in these suffixes, and they must be
// unique, so a ShopCase name can't hold spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Shops, BoostShopTest, testing::Values(TRAINING_GROUNDS, VOZURS_CART),
                         [](const testing::TestParamInfo<ShopCase>& shop) { return std::string(shop.param.name); });

}  // namespace
}  // namespace delvyn::test
