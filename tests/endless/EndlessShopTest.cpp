// The endless shop checkpoint: the offers' order and what each lap, the runebook and the
// player's gear leave on the list, the entries and the offer's page, buying and upgrading for
// blue coins through the confirmation dialog, refusals that change nothing, the shopkeeper's
// moments and leaving the checkpoint once.
#include <gtest/gtest.h>

#include "endless/EndlessShopAutomation.h"
#include "endless/EndlessShopServices.h"
#include "platform/AutomationConsole.h"
#include "endless/EndlessShopWorld.h"

namespace delvyn::test {
namespace {

using View = EndlessShopController::View;

// The stock is mixed, so both the grouping and the price order inside a group have to come from
// the shop. Seven of the nine stocked offers remain: the owned blade is dropped, and so is Mirror
// 3, because the runebook holds Mirror 1 and the next step is level 2. Nimble 2 at 650 is replaced
// by Nimble 1 at 250, which puts it ahead of Spikes at 400 among the new runes.
TEST_F(EndlessShopTest, TheListShowsWeaponsThenArmourThenUpgradesThenNewRunesEachCheapestFirst) {
    auto dearAxe = Gear("dear_axe", 3, 900);
    auto cheapSword = Gear("cheap_sword", 1, 300);
    auto ownedBlade = Gear("owned_blade", 6, 100);
    auto coat = Gear("coat", 4, 500);
    auto vest = Gear("vest2", 2, 200);
    auto spikes = RuneOffer(RuneType::Spikes, 1, 400);
    // Called for what it leaves in the rune list: Mirror 1 is not stocked, but its rune is looked
    // up there further down to equip it.
    RuneOffer(RuneType::Mirror, 1, 600);
    auto mirror2 = RuneOffer(RuneType::Mirror, 2, 700);
    auto mirror3 = RuneOffer(RuneType::Mirror, 3, 800);
    // Not stocked either. The rune list must know it, because the stocked Nimble 2 is sold as this
    // first level and at this price.
    RuneOffer(RuneType::Nimble, 1, 250);
    auto nimble2 = RuneOffer(RuneType::Nimble, 2, 650);
    runebook.AddPlayerRune(runes.GetRuneByLevelAndType(RuneType::Mirror, 1)->rune);
    customer.owned.push_back(ownedBlade);
    phase.shopLoot = {spikes, mirror3, coat, dearAxe, nimble2, ownedBlade, mirror2, vest, cheapSword};

    OpenShop();
    EXPECT_EQ(ListedNames(),
              (std::vector<std::string>{"Rusty Sword @300", "Iron Axe @900", "Cloth Vest @200", "Leather Coat @500",
                                        "Mirror 2 (upgrade) @700", "Nimble 1 @250", "Spikes 1 @400"}))
        << "owned gear and a level that does not follow the owned one are left out; an unowned kind is sold "
           "from its first level";

    // Entries run in the order of the listed names: 3 is Leather Coat, 4 the Mirror upgrade and 5
    // the new Nimble rune.
    const auto& entries = Shop().Entries();
    ASSERT_EQ(entries.size(), 7u);
    EXPECT_EQ(entries[3]->BackgroundKey(), frames.GetRarityFrame(Rarity::Common));
    EXPECT_FALSE(entries[3]->LevelShown());
    EXPECT_FALSE(entries[3]->TokenShown());
    EXPECT_FLOAT_EQ(entries[3]->PictureScale(), 1.0f);
    EXPECT_EQ(entries[4]->LevelText(), "LVL 2");
    EXPECT_TRUE(entries[4]->TokenShown()) << "the next level of an owned rune wears the equipped token";
    // Runes differ from gear here: an enlarged picture on a black background with a level label,
    // where gear has plain size on its rarity frame.
    EXPECT_FLOAT_EQ(entries[4]->PictureScale(), 1.25f);
    EXPECT_EQ(entries[4]->BackgroundKey(), frames.GetBlackBackgroundSprite());
    EXPECT_EQ(entries[4]->PriceText(), "700");
    EXPECT_FALSE(entries[5]->TokenShown());
}

// Covers two laps with the same stock. The axe costs 500 in the first lap and 500 + 1000 = 1500 in
// the second, while the Spikes rune is listed in the first lap alone, although it is not bought in
// either.
TEST_F(EndlessShopTest, ASecondLapSellsOnlyGearAtRaisedPricesAndOffersWhatWasBoughtBefore) {
    auto axe = Gear("axe", 3, 500);
    phase.shopLoot = {RuneOffer(RuneType::Spikes, 1, 300), axe};
    customer.coins = 500;
    OpenShop();
    // Entry 0 is the axe even though the rune is stocked first and cheaper, since weapons lead the
    // list.
    BuyListed(0);
    EXPECT_EQ(sounds.Count("Equip_Weapon"), 1);
    EXPECT_EQ(sounds.Count("Equip_Armor"), 0);
    // Going back from the bought offer's page refreshes the list, so the axe is gone without the
    // shop being reopened.
    Shop().Back();
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Spikes 1 @300"}) << "the axe is owned in this lap";

    lap = EndlessLap(EndlessSteps{}, 1);
    customer.owned.clear();  // a new lap starts with nothing owned
    // The shop is still on its list, so this step closes it; the reopening then works with the new
    // lap.
    Shop().Back();
    OpenShop();
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"Iron Axe @1500"}) << "gear only, priced with the lap's step";
    EXPECT_EQ(Shop().Entries()[0]->PriceText(), "1500");
}

// With no free place in the runebook the unowned WeakSpot is left out despite being the cheapest
// offer. Spikes 2 and Mirror 2 each follow an owned level 1 and need no new place, so they stay.
TEST_F(EndlessShopTest, AFullRunebookIsOfferedUpgradesButNoNewKinds) {
    const RuneType owned[] = {RuneType::Regeneration, RuneType::RestBoost, RuneType::Invisibility,
                              RuneType::Spikes,       RuneType::Nimble,    RuneType::Mirror};
    for (RuneType type : owned) runebook.AddPlayerRune(RuneOffer(type, 1, 100)->rune);
    ASSERT_TRUE(runebook.IsRuneBookFull());
    phase.shopLoot = {RuneOffer(RuneType::WeakSpot, 1, 100), RuneOffer(RuneType::Spikes, 2, 900),
                      RuneOffer(RuneType::Mirror, 2, 800)};
    OpenShop();
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Mirror 2 (upgrade) @800", "Spikes 2 (upgrade) @900"}));
}

// Offers are converted one by one and equal results are not merged, which is why three stocked
// levels of one kind give three identical entries.
TEST_F(EndlessShopTest, EveryListedLevelOfAnUnownedKindSellsItsFirstLevelUntilOneIsBought) {
    RuneOffer(RuneType::WeakSpot, 1, 200);
    phase.shopLoot = {RuneOffer(RuneType::WeakSpot, 3, 900), RuneOffer(RuneType::WeakSpot, 2, 600),
                      RuneOffer(RuneType::WeakSpot, 1, 200, false)};
    customer.coins = 1000;
    OpenShop();
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"WeakSpot 1 @200", "WeakSpot 1 @200", "WeakSpot 1 @200"}));

    // Buying any of the three makes WeakSpot owned at level 1 and costs 200 of the 1000 coins.
    // From then on the stocked levels are judged against the owned one: 1 is owned already, 3
    // skips a level, and 2 is left as the upgrade.
    BuyListed(1);
    ASSERT_NE(runebook.GetEquippedPlayerRuneByType(RuneType::WeakSpot), nullptr);
    EXPECT_EQ(runebook.GetEquippedPlayerRuneByType(RuneType::WeakSpot)->CurrentRune->level, 1);
    EXPECT_EQ(customer.coins, 800);
    Shop().Back();
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"WeakSpot 2 (upgrade) @600"});
}

// Prices rise in the order the offers are stocked, and the armour comes last anyway, so the list
// indices 0, 1 and 2 match same, weaker and stronger.
TEST_F(EndlessShopTest, GearComparesWithWhatIsWornAndItsTileShowsThePlainNumber) {
    customer.damage = 12;
    auto same = Gear("same", 3, 100);                 // 12 damage, as worn
    auto weaker = Gear("weaker", 6, 200);             // 10 damage, inflicts Frost
    auto stronger = Gear("stronger", 4, 300);         // 50 health against the vest's 40
    // Left out of the first stock. Its base of 10 would lose against the worn 12; it is the lap's
    // step of 20 that turns the comparison round.
    auto strongerAtLap = Gear("lap_weapon", 1, 400);  // 10 + 20 for the lap: 30 against 12
    phase.shopLoot = {same, weaker, stronger};
    OpenShop();
    const auto& offers = Shop().ListedOffers();
    ASSERT_EQ(offers.size(), 3u);
    EXPECT_EQ(offers[0].comparing, Comparing::Same);
    EXPECT_EQ(offers[1].comparing, Comparing::Negative);
    EXPECT_EQ(offers[2].comparing, Comparing::Positive);

    ASSERT_TRUE(Shop().OpenOffer(0));
    // The shop reuses one page object for its offers, so this reference shows whichever offer was
    // opened last.
    const EndlessShopMenuController& page = Shop().Menu();
    EXPECT_EQ(page.Text("nameText"), "Iron Axe");
    EXPECT_TRUE(page.Tile().IsShown());
    EXPECT_EQ(page.Tile().ValueText(), "12");
    // Equal values show neither arrow; the later offers show one for worse and one for better.
    EXPECT_FALSE(page.Tile().UpShown());
    EXPECT_FALSE(page.Tile().DownShown());
    EXPECT_FALSE(page.Shown("statusIcon"));
    EXPECT_EQ(page.Text("statusText"), "");
    EXPECT_FALSE(page.Shown("rechargeBox"));
    EXPECT_FALSE(page.ButtonShown("upgradeButton"));
    EXPECT_TRUE(page.ButtonActive("buyButton"));
    Shop().Back();

    ASSERT_TRUE(Shop().OpenOffer(1));
    EXPECT_TRUE(page.Tile().DownShown());
    EXPECT_TRUE(page.Shown("statusIcon"));
    // The text is that of the status the catalogue gives this weapon, Frost at level 2, because
    // the offer itself sets none.
    EXPECT_EQ(page.Text("statusText"), StatusUtility::GetStatusDescriptionByStatusTypeAndLevel(StatusType::Frost, 2));
    Shop().Back();
    ASSERT_TRUE(Shop().OpenOffer(2));
    EXPECT_TRUE(page.Tile().UpShown());
    EXPECT_EQ(page.Tile().ValueText(), "50");

    lap = EndlessLap(EndlessSteps{}, 1);
    phase.shopLoot = {strongerAtLap};
    // Two steps back are needed: one from the offer's page to the list, one from the list out of
    // the shop. Opening it again brings in the changed stock and lap.
    Shop().Back();
    Shop().Back();
    OpenShop();
    EXPECT_EQ(Shop().ListedOffers()[0].comparing, Comparing::Positive) << "30 damage at the second lap";
}

// The boundary case of the price check: 500 coins against a price of 500 must pass and leave 0.
TEST_F(EndlessShopTest, ExactlyEnoughCoinsBuyTheGearAndLeaveNothing) {
    auto coat = Gear("coat", 4, 500);
    phase.shopLoot = {coat};
    customer.coins = 500;
    OpenShop();
    ASSERT_TRUE(Shop().OpenOffer(0));
    // True here means that a dialog was raised, not that anything was sold; the sale is completed
    // by the dialog's confirm button.
    ASSERT_TRUE(Shop().Buy());
    EXPECT_EQ(confirm.ShownText(),
              "Are you sure you want to use \n <color=#5FBDFF>500 BLUE COINS</color> to buy Leather Coat?");
    // Opening the offer has already left its own cues and sounds, so both records are emptied to
    // see just what the confirmation adds.
    sounds.cues.clear();
    cues.clear();
    confirm.ConfirmButton();

    EXPECT_EQ(customer.coins, 0);
    EXPECT_EQ(customer.armor, coat) << "bought gear is worn at once";
    EXPECT_TRUE(customer.HasPlayerOwnedGear(*coat));
    EXPECT_EQ(cues, std::vector<std::string>{"purchase"});
    EXPECT_EQ(sounds.Count("Equip_Armor"), 1);
    EXPECT_EQ(Shop().Menu().Bursts(), 1);
    EXPECT_TRUE(Shop().Menu().TokenShown()) << "the page shows the gear as owned now";
    EXPECT_FALSE(Shop().Menu().ButtonActive("buyButton"));
    EXPECT_EQ(Shop().CurrentView(), View::Detail) << "buying never closes the page";
    // The gear is owned by now, so a second attempt on the page that is still open is turned down
    // without a dialog.
    EXPECT_FALSE(Shop().Buy());
    // The counter on the shop's own canvas has to follow the purchase as well, not just the
    // customer's balance.
    EXPECT_EQ(RequireText(Shop().Root(), "coinsText").Text(), "0");
}

// Each price is 501 against 500 coins, one short. The three cases cover the wordings: gear and a
// new rune are bought, while the next level of an owned rune is upgraded.
TEST_F(EndlessShopTest, TooFewCoinsAreToldInTheDialogAndChangeNothing) {
    struct Case {
        std::shared_ptr<const EndlessLoot> offer;
        // Marks the case whose kind is already owned at level 1, which decides whether the page
        // shows the upgrade or the buy button.
        bool ownFirstLevel;
        const char* text;
    };
    const Case cases[] = {
        {Gear("axe", 3, 501), false,
         "You don't have enough <color=#5FBDFF>BLUE COINS</color> to buy Iron Axe. \n Keep going to get more!"},
        {RuneOffer(RuneType::Spikes, 1, 501), false,
         "You don't have enough <color=#5FBDFF>BLUE COINS</color> to buy Spikes 1. \n Keep going to get more!"},
        {RuneOffer(RuneType::Mirror, 2, 501), true,
         "You don't have enough <color=#5FBDFF>BLUE COINS</color> to upgrade Mirror 2. \n Keep going to get more!"},
    };
    RuneOffer(RuneType::Mirror, 1, 100);
    // Mirror 1 stays equipped through the whole loop; it matters to the third case and gives the
    // runebook check below a fixed content of one rune at level 1.
    runebook.AddPlayerRune(runes.GetRuneByLevelAndType(RuneType::Mirror, 1)->rune);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        phase.shopLoot = {c.offer};
        customer.coins = 500;
        // The first round starts with the shop closed. Later rounds start on the list, where the
        // previous one ended, so one step back closes it before the stock is changed.
        if (Shop().CurrentView() != View::Closed) Shop().Back();
        OpenShop();
        ASSERT_TRUE(Shop().OpenOffer(0));
        // Still true although the coins do not suffice, because the refusal is shown in the same
        // dialog.
        ASSERT_TRUE(Shop().Buy());
        EXPECT_EQ(confirm.CurrentType(), ConfirmType::GenericNotEnough);
        EXPECT_EQ(confirm.ShownText(), c.text);
        EXPECT_FALSE(RequireNode(confirm.Root(), "confirmButton").ActiveSelf()) << "nothing to confirm";
        // With the confirm button hidden, this is how the dialog is dismissed; the checks after it
        // show that nothing was taken or given.
        confirm.ExitButton();
        EXPECT_EQ(customer.coins, 500);
        EXPECT_TRUE(customer.owned.empty());
        ASSERT_EQ(runebook.EquippedRunes().size(), 1u);
        EXPECT_EQ(runebook.EquippedRunes()[0].CurrentRune->level, 1);
        EXPECT_EQ(Shop().Menu().Bursts(), 0);
        // The button stays active after the refusal, so the offer can be tried again from the same
        // page.
        EXPECT_TRUE(Shop().Menu().ButtonActive(c.ownFirstLevel ? "upgradeButton" : "buyButton"));
        Shop().Back();
    }
}

// Follows an upgrade from level 1 to 2 for 450 of 1000 coins. Unlike a new rune it brings no
// purchase cue, and it replaces the equipped rune instead of adding another.
TEST_F(EndlessShopTest, AnUpgradeAsksForTheNewLevelAndTakesItQuietly) {
    RuneOffer(RuneType::Invisibility, 1, 100);
    auto second = RuneOffer(RuneType::Invisibility, 2, 450);
    runebook.AddPlayerRune(runes.GetRuneByLevelAndType(RuneType::Invisibility, 1)->rune);
    // Set active beforehand so that the Ready state expected after the purchase shows a real
    // change.
    runebook.ActivatePlayerRune(RuneType::Invisibility);
    phase.shopLoot = {second};
    customer.coins = 1000;
    OpenShop();
    ASSERT_TRUE(Shop().OpenOffer(0));
    const EndlessShopMenuController& page = Shop().Menu();
    EXPECT_TRUE(page.TokenShown());
    EXPECT_FALSE(page.ButtonShown("buyButton"));
    EXPECT_TRUE(page.ButtonActive("upgradeButton"));
    EXPECT_EQ(page.Text("descriptionText"), "works 3 times");
    EXPECT_EQ(page.Text("rechargeBox/label"), "3 CARDS");
    EXPECT_FALSE(page.Tile().IsShown()) << "a rune has no number tile";
    cues.clear();
    ASSERT_TRUE(Shop().Buy());
    EXPECT_EQ(confirm.ShownText(),
              "Are you sure you want to use \n <color=#5FBDFF>450 BLUE COINS</color> to upgrade "
              "Invisibility 2 to LVL 2?");
    confirm.ConfirmButton();

    EXPECT_EQ(customer.coins, 550);
    const PlayerRune* owned = runebook.GetEquippedPlayerRuneByType(RuneType::Invisibility);
    ASSERT_NE(owned, nullptr);
    // The runebook must now hold the very rune of the offer, not merely one of the same level.
    EXPECT_EQ(owned->CurrentRune, second->rune);
    EXPECT_EQ(owned->CurrentState, PlayerRuneState::Ready) << "an upgrade ends the rune's activity";
    EXPECT_TRUE(cues.empty()) << "no purchase line for an upgrade";
    EXPECT_EQ(sounds.Count("Buy_Rune"), 1);
    // The button remains visible but can no longer be pressed once the level has been taken.
    EXPECT_TRUE(page.ButtonShown("upgradeButton"));
    EXPECT_FALSE(page.ButtonActive("upgradeButton"));
    Shop().Back();
    // The one stocked level is owned now and no higher one is stocked, so nothing is left to list.
    EXPECT_TRUE(Shop().ListedOffers().empty());
}

TEST_F(EndlessShopTest, ANewRuneGoesIntoTheRunebookWithAPurchaseLine) {
    auto spikes = RuneOffer(RuneType::Spikes, 1, 300);
    phase.shopLoot = {spikes};
    customer.coins = 300;
    OpenShop();
    // Drops what opening the shop may have recorded; the two cues expected below then belong to
    // opening the offer's page and to confirming the purchase, in that order.
    cues.clear();
    BuyListed(0);
    EXPECT_EQ(customer.coins, 0);
    ASSERT_EQ(runebook.EquippedRunes().size(), 1u);
    EXPECT_EQ(runebook.EquippedRunes()[0].CurrentRune, spikes->rune);
    EXPECT_EQ(cues, (std::vector<std::string>{"runeTap", "purchase"}));
    EXPECT_EQ(sounds.Count("Buy_Rune"), 1);
    // The page keeps its buy button, now inactive, and does not switch to the upgrade button
    // although the kind has become owned.
    EXPECT_FALSE(Shop().Menu().ButtonShown("upgradeButton"));
    EXPECT_FALSE(Shop().Menu().ButtonActive("buyButton"));
    EXPECT_TRUE(Shop().Menu().TokenShown());
}

// Runs on the shell's simulated time: 0.4 seconds are too short for the greeting, and 0.2 more
// bring the total to 0.6, past the half second.
TEST_F(EndlessShopTest, TheShopkeeperGreetsOncePerGameAndTheCheckpointIsLeftOnce) {
    phase.shopLoot = {Gear("axe", 3, 100)};
    // Opened directly with its own leave callback, so the test itself decides how much time passes
    // before the first check.
    Shop().Open(phase, [this] { ++left; });
    shell.Run(0.4);
    EXPECT_TRUE(cues.empty()) << "the greeting waits half a second";
    shell.Run(0.2);
    EXPECT_EQ(cues, std::vector<std::string>{"greeting"});
    ASSERT_TRUE(Shop().OpenOffer(0));
    Shop().Back();
    EXPECT_EQ(Shop().CurrentView(), View::List);
    EXPECT_EQ(left, 0) << "back on a page returns to the list";
    // Gives a pending cue time to arrive; the greeting must not come again just because the list
    // is shown a second time.
    shell.Run(2.0);
    EXPECT_EQ(cues, (std::vector<std::string>{"greeting", "gearTap"}));

    // The first call leaves the checkpoint and runs the callback. The second arrives while the
    // panel is still moving and must not run it again.
    Shop().Back();
    Shop().Back();
    EXPECT_EQ(left, 1) << "a second tap while the panel rises leaves nothing twice";
    EXPECT_EQ(cues.back(), "leaving");
    OpenShop();
    shell.Run(2.0);
    EXPECT_EQ(std::count(cues.begin(), cues.end(), "greeting"), 1) << "the next checkpoint is not greeted again";
    Shop().Back();
    // Each opening reports its leaving once, so the second checkpoint raises the count from 1 to
    // 2.
    EXPECT_EQ(left, 2);
}

// Goes through the canvas nodes instead of calling the controller, so it also covers the node
// paths and the button sound, one for each of the three taps.
TEST_F(EndlessShopTest, TapsOnTheCanvasOpenAnOfferAndGoBack) {
    phase.shopLoot = {Gear("axe", 3, 100), RuneOffer(RuneType::Nimble, 1, 150)};
    OpenShop();
    const std::string shopPath = "shell/slideOut/content/endlessShop/";
    // Entry nodes are numbered from 0 in list order: offer1 is the Nimble rune, because the weapon
    // comes first.
    shell.Tap(shopPath + "listView/entries/offer1");
    EXPECT_EQ(Shop().CurrentView(), View::Detail);
    EXPECT_EQ(Shop().Menu().Text("nameText"), "Nimble 1");
    EXPECT_EQ(sounds.Count("Generic_Button"), 1);
    shell.Tap(shopPath + "backButton");
    EXPECT_EQ(Shop().CurrentView(), View::List);
    shell.Tap(shopPath + "backButton");
    EXPECT_EQ(left, 1);
    EXPECT_EQ(sounds.Count("Generic_Button"), 3);
}

// Twenty offers fill five rows of four, and the window holds three whole rows, or 12 entries. The
// offers share one loot id but have different keys, and prices from 100 to 119 keep them in
// stocking order.
TEST_F(EndlessShopTest, ALongListScrollsWithinItsWindowAndShowsOnlyWholeRows) {
    for (int i = 0; i < 20; ++i) phase.shopLoot.push_back(Gear("axe" + std::to_string(i), 3, 100 + i));
    OpenShop();
    // Entries outside the window are switched off, not removed, so the visible ones are found by
    // their active flag while the list keeps its 20 entries.
    auto shownEntries = [this] {
        std::vector<size_t> shown;
        for (size_t i = 0; i < Shop().Entries().size(); ++i) {
            if (Shop().Entries()[i]->Root().ActiveSelf()) shown.push_back(i);
        }
        return shown;
    };
    ASSERT_EQ(Shop().Entries().size(), 20u);
    EXPECT_EQ(shownEntries().size(), 12u) << "three of the five rows fit";
    EXPECT_EQ(shownEntries().front(), 0u);

    // Far more than the list is long, so the offset has to stop at the end: two rows are scrolled
    // away, 2 x 4 = 8, and entries 8 to 19 remain.
    Shop().Scroll(-10000.0f);
    EXPECT_EQ(shownEntries().size(), 12u);
    EXPECT_EQ(shownEntries().front(), 8u) << "dragged to the end, the last three rows show";
    EXPECT_EQ(shownEntries().back(), 19u);
    Shop().Scroll(10000.0f);
    EXPECT_EQ(Shop().ScrollOffset(), 0.0f) << "never above the first row";

    Shop().Scroll(-10000.0f);
    // Opened from the scrolled position, so that going back can show whether the offset is kept.
    ASSERT_TRUE(Shop().OpenOffer(19));
    Shop().Back();
    EXPECT_EQ(shownEntries().back(), 19u) << "back from a page, the list stays where it was";
}

// Two conditions are tried in turn: a later attempt does not start the tutorial, and a first
// attempt starts it a single time.
TEST_F(EndlessShopTest, TheFirstShopOfTheFirstAttemptStartsItsTutorialOnce) {
    int started = 0;
    Node* pointedAt = nullptr;
    // Records how often the event fires and which node it hands over, which must be the
    // shopkeeper.
    Connection tutorial = events.firstShop.Connect([&](Node& node) {
        ++started;
        pointedAt = &node;
    });
    OpenShop();
    EXPECT_EQ(started, 0) << "not on a later attempt";
    Shop().Back();

    // Zero earlier attempts makes this the first one. The value is not changed again, so the
    // silence at the last opening must come from the tutorial having run already.
    attempts = 0;
    OpenShop();
    EXPECT_EQ(started, 1);
    EXPECT_EQ(pointedAt, &Shop().Shopkeeper());
    // The tutorial leaves its mark in the settings under this key.
    EXPECT_EQ(shell.settings.GetInt("SHOP_FIRST"), 1);
    Shop().Back();
    OpenShop();
    EXPECT_EQ(started, 1);
}

// Drives the shop through the console's functions, and checks that their JSON agrees with the
// customer's coins.
TEST_F(EndlessShopTest, TheConsoleReadsTheOffersAndBuysOne) {
    phase.shopLoot = {Gear("axe", 3, 200), RuneOffer(RuneType::Nimble, 1, 150)};
    customer.coins = 300;
    OpenShop();
    nlohmann::json state = EndlessShopAutomation::State(Shop());
    EXPECT_EQ(state["view"], "list");
    EXPECT_EQ(state["coins"], 300);
    ASSERT_EQ(state["offers"].size(), 2u);
    EXPECT_EQ(state["offers"][0]["kind"], "weapon");
    EXPECT_EQ(state["offers"][0]["comparison"], "Positive");
    EXPECT_EQ(state["offers"][1]["kind"], "rune");
    EXPECT_EQ(state["offers"][1]["level"], 1);

    // Opens the offer and confirms the dialog in one command: 300 - 150 leaves 150 coins, and the
    // shop stays on the offer's page.
    nlohmann::json bought = EndlessShopAutomation::BuyOffer(Shop(), confirm, {{"index", 1}});
    EXPECT_EQ(bought["ok"], true);
    EXPECT_EQ(bought["bought"], true);
    EXPECT_EQ(bought["coins"], 150);
    EXPECT_EQ(bought["view"], "detail");
    // Index 0 is the axe at 200, more than the 150 coins left, so the command reports no purchase
    // and the balance stays.
    nlohmann::json refused = EndlessShopAutomation::BuyOffer(Shop(), confirm, {{"index", 0}});
    EXPECT_EQ(refused["bought"], false);
    EXPECT_EQ(customer.coins, 150);
    // An index past the end of the list and an open argument that is not a number are both
    // answered with ok false.
    EXPECT_EQ(EndlessShopAutomation::BuyOffer(Shop(), confirm, {{"index", 7}})["ok"], false);
    EXPECT_EQ(EndlessShopAutomation::Shop(Shop(), {{"open", "x"}})["ok"], false);
}

TEST_F(EndlessShopTest, TheShopBuiltForTheWorldAnswersTheConsoleAndOpensInTheSlideOutPage) {
    auto& console = world.Add<AutomationConsole>(*shell.engine, *shell.scene, shell.settings,
                                                 [this](double seconds) { shell.clock.Advance(seconds); });
    // Builds a second shop through the world's services, separate from the fixture's Shop(), and
    // gives it the fixture's customer, runebook, lap and rune list.
    EndlessShopController& built = AddEndlessShopServices(world, EndlessShopAttempt{customer, runebook, lap, runes, sounds,
                                                                                    events, [] { return 1; }});
    EXPECT_EQ(world.Get<SlideOutScreenController>().Menu(SlideOutMenu::EndlessShop), &built.Root());

    // Sends one command line and parses the reply; a reply that is not valid JSON throws and fails
    // the test.
    auto ask = [&](const std::string& line) { return nlohmann::json::parse(console.HandleLine(line)); };
    EXPECT_EQ(ask(R"({"cmd":"endlessShop","open":0})")["ok"], false) << "nothing to open while the shop is shut";
    phase.shopLoot = {RuneOffer(RuneType::Spikes, 1, 100)};
    customer.coins = 100;
    built.Open(phase, [this] { ++left; });
    // Lets the slide-out panel finish opening before the current page is checked.
    shell.Run(1.0);
    EXPECT_EQ(world.Get<SlideOutScreenController>().CurrentPage(), Page::EndlessShop);
    EXPECT_EQ(ask(R"({"cmd":"state"})")["endlessShop"]["view"], "list");
    nlohmann::json bought = ask(R"({"cmd":"buyOffer","index":0})");
    EXPECT_EQ(bought["bought"], true);
    EXPECT_EQ(bought["page"]["buyActive"], false);
    // Scrolling takes a number, so a word is refused. The shop stays on the offer's page, which
    // the next command leaves for the list.
    EXPECT_EQ(ask(R"({"cmd":"endlessShop","scroll":"up"})")["ok"], false);
    EXPECT_EQ(ask(R"({"cmd":"endlessShop","back":true})")["view"], "list");
    // The second step back closes the shop from its list and runs the leave callback given to
    // Open.
    ask(R"({"cmd":"endlessShop","back":true})");
    EXPECT_EQ(left, 1);
}

}  // namespace
}  // namespace delvyn::test
