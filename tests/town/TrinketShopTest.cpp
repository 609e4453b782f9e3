// The trinket shop in a whole game world: the list's order, states and tags, the detail view of
// a bag and of an owned trinket, buying (once, and never on a shortfall), the reveal, equipping
// and browsing the owned trinkets with the arrows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/Trinket.h"
#include "profile/TrinketController.h"
#include "town/TownTestWorld.h"
#include "town/TrinketSelectEntry.h"
#include "town/TrinketShopMenuController.h"

namespace delvyn::test {
namespace {

// Trinkets by the level they need: 0 and 1 at level 1, 2 and 5 at level 3 (2 first in the
// catalogue), 4 at level 5, 3 at level 12.
Json ShopContent() {
    // Starts from the town's test content and replaces the whole "trinkets" entry, so the other
    // content stays as it was and these six records make up the entire stall.
    Json content = TownTestContent();
    // The array order matters: 3 stands before 2, so neither the catalogue's order nor the ids
    // give the expected list, while 2 ahead of 5 settles their tie at level 3. Trinket 2's cost of
    // 40 is above the default player's 10 gems, which the shortfall test needs.
    content["trinkets"] = Json::parse(R"([
        {"TrinketID": 0, "Name": "Empty Pocket", "RequiredLevel": 1, "TrinketType": 0, "InGameImageKey": "trinket_empty_pocket",
         "TrinketBagKey": "bag_pouch", "LockedBagKey": "bag_locked", "FunctionalDescription": "No effect."},
        {"TrinketID": 1, "Name": "Rat Tail", "Cost": 15, "RequiredLevel": 1, "TrinketType": 5, "AddedCritChance": 5,
         "InGameImageKey": "trinket_lucky_rat_tail", "TrinketBagKey": "bag_pouch", "LockedBagKey": "bag_locked"},
        {"TrinketID": 3, "Name": "Locket", "Cost": 8, "RequiredLevel": 12, "TrinketType": 2, "HealthMultiplier": 1.5,
         "InGameImageKey": "trinket_mossheart_locket", "TrinketBagKey": "bag_coffer", "LockedBagKey": "bag_locked"},
        {"TrinketID": 2, "Name": "Tooth Charm", "Cost": 40, "RequiredLevel": 3, "TrinketType": 1, "DamageMultiplier": 1.5,
         "VagueDescription": "It rattles.", "FunctionalDescription": "Damage +50%.", "Description": "Goblin made.",
         "InGameImageKey": "trinket_goblin_tooth_charm", "TrinketBagKey": "bag_satchel", "LockedBagKey": "bag_locked"},
        {"TrinketID": 4, "Name": "Toadstone", "Cost": 9, "RequiredLevel": 5, "TrinketType": 4, "StatusResist": 4,
         "ResistPercent": 50, "InGameImageKey": "trinket_toadstone", "TrinketBagKey": "bag_satchel", "LockedBagKey": "bag_locked"},
        {"TrinketID": 5, "Name": "Lens", "Cost": 20, "RequiredLevel": 3, "TrinketType": 3, "AddedAccuracyPercent": 10,
         "InGameImageKey": "trinket_owl_eye_lens", "TrinketBagKey": "bag_satchel", "LockedBagKey": "bag_locked"}
    ])");
    return content;
}

// Holds its own strings because the signal passes string views, which need not stay valid after
// the listener returns.
struct Cue {
    std::string shop;
    std::string moment;
};

// Loads the stall's content and records the shopkeeper cues. A test opens the page with OpenShop,
// acts through the page's buttons or the controller, and reads the result back from the nodes, the
// player, the settings and the sender.
class TrinketShopTest : public TownTest {
protected:
    // The content is loaded here, ahead of OpenShop, so the stall exists before a player is set up
    // or the page is shown. EXPECT is used because googletest's ASSERT macros cannot stand in a
    // constructor.
    TrinketShopTest() : shop(world.Get<TrinketShopMenuController>()) {
        EXPECT_TRUE(catalogue.LoadDocument(ShopContent()));
        // Greetings are cued while OpenShop runs, so the listener has to be connected before the
        // page opens.
        cueListener = events.shopkeeperCue.Connect([this](std::string_view keeper, std::string_view moment, Node&) {
            cues.push_back({std::string(keeper), std::string(moment)});
        });
    }

    // The player (level 5, 10 gems, owning and wearing 0) opens the shop from the town.
    void OpenShop(Player record = TownTestPlayer()) {
        // The record goes in before the menu is shown, and the second of game time lets the page
        // come in before anything is read. A failed ASSERT here leaves OpenShop only, not the test
        // that called it.
        SetUpPlayer(std::move(record));
        town.ShowTrinketMenu();
        Advance(1.0);
        ASSERT_TRUE(shop.Root().ActiveInHierarchy());
    }

    // Inactive tiles and tiles with no trinket are passed over. Returns null when no active tile
    // shows the id.
    TrinketSelectEntry* Tile(int trinketID) const {
        for (const auto& tile : shop.Tiles()) {
            if (tile->Root().ActiveSelf() && tile->GetTrinket() && tile->GetTrinket()->TrinketID == trinketID)
                return tile.get();
        }
        return nullptr;
    }
    // Reads the text even when the node is inactive, so a test that cares whether the player sees
    // it checks Visible too.
    std::string Shown(const char* name) const { return shop.Detail().FindChild(name)->GetText()->Text(); }
    // Looks at the node's own active flag, not its parents', so it can be true while the detail
    // view itself is hidden.
    bool Visible(const char* name) const { return shop.Detail().FindChild(name)->ActiveSelf(); }
    // Both conditions count: a shown button may still be held, as the arrows are while the card
    // turns.
    bool Tappable(const char* name) const {
        const Node* node = shop.Detail().FindChild(name);
        return node->ActiveSelf() && node->GetButton()->interactable;
    }
    // Calls the handler without looking at visibility or interactable, so a tap on a held button
    // still reaches the shop's code. The double-tap and mid-turn checks depend on this: the
    // handler itself has to ignore the extra tap.
    void TapDetail(const char* name) { shop.Detail().FindChild(name)->GetButton()->onTap(); }
    // Counts by moment across the shopkeepers, so one event that cues two of them counts 2.
    int CuesOf(const std::string& moment) const {
        int count = 0;
        for (const Cue& cue : cues) count += cue.moment == moment ? 1 : 0;
        return count;
    }

    TrinketShopMenuController& shop;
    std::vector<Cue> cues;
    // Declared after cues, so it is destroyed first; the listener writes into cues.
    Connection cueListener;
};

TEST_F(TrinketShopTest, TheListRunsByRequiredLevelWithEachTrinketsStateAndTags) {
    OpenShop();
    std::vector<int> order;
    for (const auto& tile : shop.Tiles()) {
        if (tile->Root().ActiveSelf()) order.push_back(tile->GetTrinket()->TrinketID);
    }
    // By level the list is 0 and 1 (level 1), 2 and 5 (level 3), 4 (level 5), then 3 (level 12).
    // The sort has to be stable, or 5 could come before 2.
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 5, 4, 3})) << "equal levels keep the catalogue's order";

    using State = TrinketSelectEntry::State;
    EXPECT_EQ(Tile(0)->GetState(), State::Owned);
    EXPECT_EQ(Tile(0)->PictureKey(), "trinket_empty_pocket");
    EXPECT_TRUE(Tile(0)->EquippedTagShown());
    EXPECT_EQ(Tile(2)->GetState(), State::Bag);
    EXPECT_EQ(Tile(2)->PictureKey(), "bag_satchel");
    EXPECT_FALSE(Tile(2)->EquippedTagShown());
    // The player is level 5, seven short of the 12 that trinket 3 needs, so the tile is plain
    // Locked, with the locked picture and no tap.
    EXPECT_EQ(Tile(3)->GetState(), State::Locked);
    EXPECT_EQ(Tile(3)->PictureKey(), "bag_locked");
    EXPECT_FALSE(Tile(3)->Root().GetButton()->interactable);
    EXPECT_TRUE(Tile(2)->Root().GetButton()->interactable);

    // New tags: reachable trinkets of id 2 and above whose detail has not been seen.
    EXPECT_FALSE(Tile(0)->NewTagShown());
    EXPECT_FALSE(Tile(1)->NewTagShown()) << "ids 0 and 1 never show the tag";
    EXPECT_TRUE(Tile(2)->NewTagShown());
    EXPECT_TRUE(Tile(5)->NewTagShown());
    // Its id is above 1 and its detail is unseen, so the lock alone keeps the tag off.
    EXPECT_FALSE(Tile(3)->NewTagShown()) << "a locked trinket shows no new tag";
}

// One player level, and what trinket 3's tile has to show at that level.
struct LevelCase {
    int level;
    TrinketSelectEntry::State state;
    bool comingSoon;
};

class TrinketLevelTest : public TrinketShopTest, public testing::WithParamInterface<LevelCase> {};

// Trinket 3 needs level 12.
TEST_P(TrinketLevelTest, ComingSoonShowsWithinTwoLevelsOfTheRequiredLevel) {
    Player record = TownTestPlayer();
    record.Level = GetParam().level;
    OpenShop(record);
    TrinketSelectEntry* tile = Tile(3);
    ASSERT_NE(tile, nullptr);
    EXPECT_EQ(tile->GetState(), GetParam().state);
    EXPECT_EQ(tile->ComingSoonTagShown(), GetParam().comingSoon);
    // Of the states in the table only Bag can be tapped. ComingSoon keeps the locked picture, so
    // its tag is what sets it apart from Locked.
    EXPECT_EQ(tile->Root().GetButton()->interactable, GetParam().state == TrinketSelectEntry::State::Bag);
    EXPECT_EQ(tile->PictureKey(), GetParam().state == TrinketSelectEntry::State::Bag ? "bag_coffer" : "bag_locked");
}

// The levels sit on both sides of each change: 12 - 2 = 10 is the first ComingSoon and 9 the last
// Locked, while 12 itself already gives a Bag, so the required level is inclusive.
INSTANTIATE_TEST_SUITE_P(Levels, TrinketLevelTest,
                         testing::Values(LevelCase{9, TrinketSelectEntry::State::Locked, false},
                                         LevelCase{10, TrinketSelectEntry::State::ComingSoon, true},
                                         LevelCase{11, TrinketSelectEntry::State::ComingSoon, true},
                                         LevelCase{12, TrinketSelectEntry::State::Bag, false}));

TEST_F(TrinketShopTest, ABagsDetailHidesItsNameAndTheSeenKeyClearsItsNewTag) {
    OpenShop();
    Tile(2)->Root().GetButton()->onTap();
    ASSERT_TRUE(shop.DetailShown());
    EXPECT_EQ(Shown("nameText"), "???");
    // For a bag this field carries VagueDescription; the functional text, "Damage +50%.", would
    // give the trinket away.
    EXPECT_EQ(Shown("functionalText"), "It rattles.");
    EXPECT_FALSE(Visible("descriptionText"));
    EXPECT_TRUE(Visible("costText"));
    EXPECT_TRUE(Visible("buyButton"));
    EXPECT_FALSE(Visible("equipButton"));
    EXPECT_FALSE(Visible("equippedIcon"));
    EXPECT_FALSE(Visible("leftArrow"));
    EXPECT_EQ(shop.Detail().Find("card/picture")->GetImage()->sprite, "bag_satchel");
    // The key is the trinket's id followed by "_selected", set when the detail opens. One key per
    // trinket is why 2 loses its tag below while 5, not yet opened, keeps it.
    EXPECT_EQ(settings.GetInt("2_selected"), 1);

    TapDetail("backButton");
    EXPECT_FALSE(shop.DetailShown());
    EXPECT_FALSE(Tile(2)->NewTagShown());
    EXPECT_TRUE(Tile(5)->NewTagShown());
}

TEST_F(TrinketShopTest, TheFirstBagSelectedCuesTheShopkeepersOnce) {
    OpenShop();
    EXPECT_EQ(CuesOf("greeting"), 2);
    shop.OnTrinketSelected(0);  // owned: no bag lines
    EXPECT_EQ(CuesOf("bagSelected"), 0);
    shop.OnTrinketSelected(2);
    // Trinket 5 is a bag too, but the cue was spent on 2, so the count stays at 2 and does not
    // become 4.
    shop.OnTrinketSelected(5);
    EXPECT_EQ(CuesOf("bagSelected"), 2) << "the merchant and the second shopkeeper, once";
}

TEST_F(TrinketShopTest, WithOneOwnedTrinketTheArrowsStayHidden) {
    OpenShop();
    shop.OnTrinketSelected(0);
    EXPECT_EQ(Shown("nameText"), "Empty Pocket");
    EXPECT_FALSE(Visible("leftArrow"));
    EXPECT_FALSE(Visible("rightArrow"));
    EXPECT_FALSE(Visible("buyButton"));
    EXPECT_TRUE(Visible("equipButton"));
    EXPECT_FALSE(Tappable("equipButton")) << "already worn";
    EXPECT_TRUE(Visible("equippedIcon"));
}

TEST_F(TrinketShopTest, BuyingAsksTakesTheGemsOnceAndRevealsTheTrinketWithoutWearingIt) {
    Player record = TownTestPlayer();
    // Pays for one charm: 50 - 40 = 10 gems left, the balance that both the player and the sent
    // record are checked for.
    record.Gems = 50;
    OpenShop(record);
    shop.OnTrinketSelected(2);
    TapDetail("buyButton");
    TapDetail("buyButton");  // a double tap opens one question
    ASSERT_TRUE(confirm.IsOpen());
    EXPECT_EQ(confirm.CurrentType(), ConfirmType::Confirm);
    EXPECT_EQ(confirm.ShownText(), "Are you sure you want to use \n <color=#A4B5FF>40 GEMS</color> to buy this trinket?");
    confirm.ConfirmButton();
    confirm.ConfirmButton();  // the confirm button tapped twice

    EXPECT_EQ(Current().Gems, 10);
    EXPECT_EQ(players.GetEquippedTrinketIDs(), (std::vector<int>{0, 2}));
    EXPECT_EQ(Current().TrinketID, 0) << "a bought trinket is not worn";
    // ASSERT, because the next lines index sent[0]. Separate sends could store the spent gems
    // without the trinket if one of them failed.
    ASSERT_EQ(sender.sent.size(), 1u) << "one send carries the gems and the trinket together";
    EXPECT_EQ(sender.sent[0].player.Gems, 10);
    EXPECT_EQ(sender.sent[0].player.UnlockedTrinkets.Ids(), (std::vector<int>{0, 2}));
    EXPECT_EQ(CuesOf("reveal"), 2);
    EXPECT_TRUE(shop.IsFlipping());
    EXPECT_EQ(Shown("nameText"), "???") << "the bag turns before it shows what it held";

    // Name, texts and picture change during the turn, so the clock has to run past it before the
    // owned look is read.
    Advance(1.0);
    EXPECT_FALSE(shop.IsFlipping());
    EXPECT_EQ(Shown("nameText"), "Tooth Charm");
    EXPECT_EQ(Shown("functionalText"), "Damage +50%.");
    EXPECT_EQ(Shown("descriptionText"), "Goblin made.");
    EXPECT_EQ(shop.Detail().Find("card/picture")->GetImage()->sprite, "trinket_goblin_tooth_charm");
    EXPECT_FALSE(Visible("buyButton"));
    EXPECT_TRUE(Tappable("equipButton"));
    EXPECT_TRUE(Tappable("leftArrow")) << "two owned now";

    TapDetail("equipButton");
    EXPECT_EQ(Current().TrinketID, 2);
    EXPECT_FALSE(Tappable("equipButton"));
    EXPECT_TRUE(Visible("equippedIcon"));
    EXPECT_EQ(world.Get<TrinketController>().GetTrinketDamageBoost(), 5) << "ceil(1.5 x 10) - 10";
}

TEST_F(TrinketShopTest, AShortfallShowsTheNoticeAndSpendsNothing) {
    OpenShop();  // 10 gems; the charm costs 40
    shop.OnTrinketSelected(2);
    TapDetail("buyButton");
    ASSERT_TRUE(confirm.IsOpen());
    // With 10 of 40 gems the buy button leads to another kind of dialog, and leaving it must
    // change neither gems nor trinkets nor send anything.
    EXPECT_EQ(confirm.CurrentType(), ConfirmType::TakeToShop);
    EXPECT_EQ(confirm.ShownText(), PotionConfirmMenuController::NOT_ENOUGH_GEMS_TEXT);
    confirm.ExitButton();
    EXPECT_EQ(Current().Gems, 10);
    EXPECT_EQ(players.GetEquippedTrinketIDs(), (std::vector<int>{0}));
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_FALSE(shop.IsFlipping());
}

TEST_F(TrinketShopTest, TheArrowsRunRoundTheOwnedTrinketsAndEquipTheOneShown) {
    Player record = TownTestPlayer();
    // Indexes and ids differ here: CurrentIndex 0, 1 and 2 stand for trinkets 0, 2 and 5.
    record.UnlockedTrinkets = "[0,2,5]";
    OpenShop(record);
    shop.OnTrinketSelected(0);
    EXPECT_EQ(shop.CurrentIndex(), 0);
    ASSERT_TRUE(Visible("leftArrow"));

    TapDetail("leftArrow");
    EXPECT_FALSE(Tappable("leftArrow")) << "held while the card turns";
    // Were this tap counted, the card would end at index 1, the Tooth Charm, and not at 2.
    TapDetail("leftArrow");  // ignored mid-turn
    Advance(1.0);
    EXPECT_EQ(shop.CurrentIndex(), 2) << "from the first to the last";
    EXPECT_EQ(Shown("nameText"), "Lens");
    EXPECT_TRUE(Tappable("leftArrow"));

    TapDetail("rightArrow");
    Advance(1.0);
    EXPECT_EQ(shop.CurrentIndex(), 0) << "from the last to the first";
    TapDetail("rightArrow");
    Advance(1.0);
    EXPECT_EQ(Shown("nameText"), "Tooth Charm");
    // Index 1 is shown; equipping stores the trinket's id, 2, not its index.
    TapDetail("equipButton");
    EXPECT_EQ(Current().TrinketID, 2);
}

TEST_F(TrinketShopTest, TheBackButtonClosesThePage) {
    OpenShop();
    shop.Root().Find("selectMenu/backButton")->GetButton()->onTap();
    Advance(1.0);
    EXPECT_FALSE(world.Get<SlideOutScreenController>().IsDown());
}

}  // namespace
}  // namespace delvyn::test
