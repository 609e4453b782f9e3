// What the card-back shop lists and in which order.
#include <gtest/gtest.h>

#include "run/CardBackCatalogue.h"
#include "town/CardBackShopRules.h"

namespace delvyn {
namespace {

// The defaults make a rare, unlimited, unfeatured back, so a test spells out just the fields its
// rule reads.
CardBackSO Back(int id, int priority, int gems, CardBackRarity rarity = CardBackRarity::Rare, bool limited = false,
                bool featured = false) {
    CardBackSO back;
    back.cardBackID = id;
    back.listPriority = priority;
    back.gemCost = gems;
    back.rarity = rarity;
    back.isLimited = limited;
    back.isFeatured = featured;
    return back;
}

// Reduces a listing to its ids, so one comparison checks both which backs are listed and their
// order.
std::vector<int> Ids(const std::vector<CardBackListing>& listing) {
    std::vector<int> ids;
    ids.reserve(listing.size());
    for (const auto& item : listing) ids.push_back(item.cardBack->cardBackID);
    return ids;
}

TEST(CardBackShopRulesTest, AListSortsByPriorityThenDearestThenIdWithTheOwnedAfterTheRest) {
    // Priority 0 puts 9 first. Among the priority 1 backs, 4 and 5 cost 80 and precede 3 at 50,
    // and 7 with priority 2 ends the list. 5 stands before 4 here, so the expected 4, 5 can come
    // only from the tie-break on id.
    const std::vector<CardBackSO> all = {Back(7, 2, 100), Back(3, 1, 50), Back(5, 1, 80),
                                         Back(4, 1, 80),  Back(9, 0, 10), Back(12, 1, 500, CardBackRarity::Common)};
    const auto rare = CardBackShopRules::OfRarity(all, CardBackRarity::Rare);
    EXPECT_EQ(rare.size(), 5u) << "another rarity's back is not in the list";
    EXPECT_EQ(Ids(CardBackShopRules::ListPage(rare, {})), (std::vector<int>{9, 4, 5, 3, 7}));
    // The owned backs keep the same sorting among themselves: 9 (priority 0) before 5 (priority
    // 1). Indexes 2 and 3 are the border between the two groups.
    const auto listing = CardBackShopRules::ListPage(rare, {5, 9});
    EXPECT_EQ(Ids(listing), (std::vector<int>{4, 3, 7, 9, 5}));
    EXPECT_FALSE(listing[2].owned);
    EXPECT_TRUE(listing[3].owned);
}

TEST(CardBackShopRulesTest, TheGoldenHuntersBackAndLimitedBacksAreListedOnlyWhenOwned) {
    // The expectation below writes the golden back's id as 38, so it depends on the constant
    // having that value.
    const std::vector<CardBackSO> all = {Back(CardBackCatalogue::ALL_GOLDEN_CARD_BACK, 0, 0, CardBackRarity::Legendary),
                                         Back(37, 0, 500, CardBackRarity::Legendary, true, true),
                                         Back(30, 0, 600, CardBackRarity::Legendary)};
    const auto legendary = CardBackShopRules::OfRarity(all, CardBackRarity::Legendary);
    // The owned ids 0 and 1 match none of these backs, so both restricted ones drop out.
    EXPECT_EQ(Ids(CardBackShopRules::ListPage(legendary, {0, 1})), (std::vector<int>{30}));
    // Once owned, both follow the unowned 30. All priorities are 0, so price decides: 37 costs 500
    // and 38 costs nothing.
    EXPECT_EQ(Ids(CardBackShopRules::ListPage(legendary, {38, 37})), (std::vector<int>{30, 37, 38}));
    // The limited back is still a pick on the main page.
    const auto picks = CardBackShopRules::Featured(all);
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0]->cardBackID, 37);
}

TEST(CardBackShopRulesTest, PicksAreDearestFirstKeepingCatalogueOrderOnEqualPrices) {
    // Back 4 is the dearest at 900 but is not featured, so it is no pick. Backs 1 and 3 tie at 100
    // although their rarities differ: picks are drawn across rarities.
    const std::vector<CardBackSO> all = {Back(1, 0, 100, CardBackRarity::Common, false, true),
                                         Back(2, 0, 300, CardBackRarity::Common, false, true),
                                         Back(3, 0, 100, CardBackRarity::Rare, false, true), Back(4, 0, 900)};
    std::vector<int> ids;
    for (const CardBackSO* back : CardBackShopRules::Featured(all)) ids.push_back(back->cardBackID);
    EXPECT_EQ(ids, (std::vector<int>{2, 1, 3}));
}

TEST(CardBackShopRulesTest, ARarityIsNewUntilItsListIsOpenedAndAgainWhenItGrows) {
    struct Case {
        int seen;
        int count;
        bool fresh;
    };
    // A seen count of -1 means the list was never opened, which is new even with nothing in it. A
    // list that shrank, 6 seen of 5, is not new.
    for (const Case& c : {Case{-1, 5, true}, Case{-1, 0, true}, Case{4, 5, true}, Case{5, 5, false}, Case{6, 5, false}}) {
        EXPECT_EQ(CardBackShopRules::ShowsNew(c.seen, c.count), c.fresh) << c.seen << " of " << c.count;
    }
    EXPECT_EQ(CardBackShopRules::SeenKey(CardBackRarity::Legendary), "Legendary_CARDS");
}

}  // namespace
}  // namespace delvyn
