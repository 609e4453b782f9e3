/*
 * Checks the catalogue's random draws: a normal draw cut to a range, the weighted loot pick built
 * on it, and a shuffle seeded from the clock. Exact cases build a second AssetStorage on
 * ScriptedRandom, whose rolls must be pushed in the order the draw consumes them. Statistical
 * cases use the fixed-seed generator of CatalogueWorld, so their counts repeat from run to run.
 * The loot cases need a successful LoadDocument before they draw.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>

#include "platform/headless/ScriptedRandom.h"
#include "ContentFixtures.h"

namespace delvyn {
namespace {

TEST(NormalDrawInRange, PolarMethodWithScriptedRolls) {
    test::CatalogueWorld w;
    ScriptedRandom rolls;
    rolls.SetStrict(true);
    AssetStorage catalogue(w.settings, rolls, w.clock, "1.0.0");
    // (0.9, 0.9) lies outside the unit circle and is redrawn; (0.1, 0.5) gives s = 0.26.
    rolls.PushFloats({0.9f, 0.9f, 0.1f, 0.5f});
    rolls.PushInt(0);  // pick u
    float s = 0.1f * 0.1f + 0.5f * 0.5f;
    float deviate = 0.1f * std::sqrt(-2.0f * std::log(s) / s);
    float sd = 5.0f / AssetStorage::NORMAL_DRAW_Z;
    // With z near 0.8416 the sd is about 5.94 and the deviate about 0.32, so the draw is about
    // 6.91. It has to lie within the range, or the catalogue would redraw and ask for rolls that
    // were not pushed.
    float expected = 5.0f + sd * deviate;
    ASSERT_LE(expected, 10.0f);
    EXPECT_FLOAT_EQ(catalogue.NormalDrawInRange(0.0f, 10.0f), expected);
    // No floats left means that the rejected pair and the accepted pair were both consumed.
    EXPECT_EQ(rolls.RemainingFloats(), 0u);

    // Picking w (0) gives the mean exactly.
    rolls.PushFloats({0.6f, 0.0f});
    rolls.PushInt(1);
    EXPECT_FLOAT_EQ(catalogue.NormalDrawInRange(0.0f, 10.0f), 5.0f);
    // The whole point (s exactly 0) is redrawn as well.
    rolls.PushFloats({0.0f, 0.0f, 0.6f, 0.0f});
    rolls.PushInt(1);
    EXPECT_FLOAT_EQ(catalogue.NormalDrawInRange(0.0f, 10.0f), 5.0f);
}

TEST(NormalDrawInRange, DrawsOutsideTheRangeAreRedrawn) {
    test::CatalogueWorld w;
    ScriptedRandom rolls;
    rolls.SetStrict(true);
    AssetStorage catalogue(w.settings, rolls, w.clock, "1.0.0");
    // u = 0.1, w = 0: a deviate of about 6.8 sd lands far above 10; then the mean.
    rolls.PushFloats({0.1f, 0.0f, 0.5f, 0.0f});
    // A redraw starts over with a new point and a new pick. Int 0 takes u = 0.1 of the first
    // point, which lands near 23; int 1 takes w = 0 of the second, which gives the mean.
    rolls.PushInts({0, 1});
    EXPECT_FLOAT_EQ(catalogue.NormalDrawInRange(0.0f, 10.0f), 5.0f);
}

TEST(NormalDrawInRange, StaysInRangeAndCentresOnTheMiddle) {
    test::CatalogueWorld w("1.0.0", 12345);
    const int draws = 20000;
    double sum = 0.0;
    int middleFifth = 0;
    int lowFifth = 0;
    for (int i = 0; i < draws; ++i) {
        float v = w.catalogue.NormalDrawInRange(2.0f, 12.0f);
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 12.0f);
        sum += v;
        if (v >= 6.0f && v < 8.0f) ++middleFifth;
        if (v < 4.0f) ++lowFifth;
    }
    EXPECT_NEAR(sum / draws, 7.0, 0.05);
    // Normal truncated at +-0.8416 sd: the middle fifth of the range holds about 22.3 %, each end
    // fifth about 17.8 % (a uniform draw would give 20 % each).
    EXPECT_NEAR(middleFifth / double(draws), 0.223, 0.012);
    // The tolerance is narrow enough to tell the shapes apart: a uniform 0.2 would miss both 0.223
    // and 0.178 by more than 0.012.
    EXPECT_NEAR(lowFifth / double(draws), 0.178, 0.012);
}

TEST(NormalDrawInRange, AnEmptyOrReversedRangeGivesItsMinimum) {
    test::CatalogueWorld w;
    EXPECT_EQ(w.catalogue.NormalDrawInRange(3.0f, 3.0f), 3.0f);
    EXPECT_EQ(w.catalogue.NormalDrawInRange(5.0f, 1.0f), 5.0f);
    // NaN compares false with every number, so a NaN maximum has to count as an empty range as
    // well.
    EXPECT_EQ(w.catalogue.NormalDrawInRange(0.0f, std::nanf("")), 0.0f);
}

class LootDraw : public ::testing::Test {
protected:
    test::CatalogueWorld w{"1.0.0", 99};
    void SetUp() override { ASSERT_TRUE(w.catalogue.LoadDocument(test::SmallContent())); }
};

TEST_F(LootDraw, ASingleEntryGroupAlwaysYieldsIt) {
    for (int i = 0; i < 200; ++i) {
        auto loot = w.catalogue.GetRandomLootByGroup(2);
        ASSERT_NE(loot, nullptr);
        EXPECT_EQ(loot->LootID, 4);
    }
}

TEST_F(LootDraw, ThreeEqualWeightsFavourTheMiddleEntry) {
    std::map<int, int> counts;
    // The draw covers the total weight 3 with mean 1.5 and sd about 1.78. The middle slice, 1 to
    // 2, reaches 0.28 sd to either side and holds 0.221 of the 0.600 inside the range, or 0.368;
    // the outer slices share the rest.
    const int draws = 30000;
    for (int i = 0; i < draws; ++i) {
        auto loot = w.catalogue.GetRandomLootByGroup(1);
        ASSERT_NE(loot, nullptr);
        ++counts[loot->LootID];
    }
    // Group 1 lists loot 3, 4, 1 with weight 1 each.
    EXPECT_NEAR(counts[4] / double(draws), 0.368, 0.012);
    EXPECT_NEAR(counts[3] / double(draws), 0.316, 0.012);
    EXPECT_NEAR(counts[1] / double(draws), 0.316, 0.012);
}

TEST_F(LootDraw, UnknownAndEmptyGroupsYieldNothing) {
    EXPECT_EQ(w.catalogue.GetRandomLootByGroup(42), nullptr);
    Json document = test::SmallContent();
    document["lootGroups"].push_back({{"LootGroupID", 3}, {"LootGroupItems", Json::array()}});
    // Loading the extended document into the same catalogue makes group 3 known, so the null below
    // comes from its empty list and not from a missing group.
    ASSERT_TRUE(w.catalogue.LoadDocument(document));
    EXPECT_EQ(w.catalogue.GetRandomLootByGroup(3), nullptr);
}

TEST(LootDrawEdges, ADrawOnTheTotalWeightGoesToTheLastWeightedEntry) {
    test::CatalogueWorld w;
    ScriptedRandom rolls;
    rolls.SetStrict(true);
    AssetStorage catalogue(w.settings, rolls, w.clock, "1.0.0");
    Json document = test::SmallContent();
    // The last entry weighs 0, so a draw of 2 has to end at loot 4, the last entry that adds
    // weight, and not at loot 1.
    document["lootGroups"].push_back(Json::parse(
        R"({"LootGroupID": 5, "LootGroupItems": [{"LootID": 3, "Weight": 1.0}, {"LootID": 4, "Weight": 1.0}, {"LootID": 1, "Weight": 0.0}]})"));
    ASSERT_TRUE(catalogue.LoadDocument(document));
    // Mean 1 and sd 1/z over the total weight 2: a deviate of exactly z lands on the top, 2.
    // With s = 0.25, u = z / sqrt(-2 ln s / s) gives that deviate.
    float s = 0.25f;
    float factor = std::sqrt(-2.0f * std::log(s) / s);
    float u = AssetStorage::NORMAL_DRAW_Z / factor;
    float wv = std::sqrt(s - u * u);
    rolls.PushFloats({u, wv});
    rolls.PushInt(0);
    float sd = 1.0f / AssetStorage::NORMAL_DRAW_Z;
    // Repeats the draw in float from the pushed values, because u * u + wv * wv may round to
    // something other than s. A top slightly below 2 would pick loot 4 without touching the edge
    // case.
    float top = 1.0f + sd * (u * std::sqrt(-2.0f * std::log(u * u + wv * wv) / (u * u + wv * wv)));
    ASSERT_EQ(top, 2.0f) << "the scripted rolls must land exactly on the top";
    auto loot = catalogue.GetRandomLootByGroup(5);
    ASSERT_NE(loot, nullptr);
    EXPECT_EQ(loot->LootID, 4);
}

TEST(Shuffle, IsAPermutationAndDependsOnlyOnTheClock) {
    test::CatalogueWorld w;
    std::vector<int> original(20);
    std::iota(original.begin(), original.end(), 0);
    std::vector<int> first = original;
    w.catalogue.Shuffle(first);
    EXPECT_NE(first, original);
    EXPECT_TRUE(std::is_permutation(first.begin(), first.end(), original.begin()));

    std::vector<int> again = original;
    w.catalogue.Shuffle(again);
    EXPECT_EQ(again, first);  // same tick, same seed

    // A millisecond is 10,000 ticks of 100 ns, enough to give another seed.
    w.clock.Advance(0.001);
    std::vector<int> later = original;
    w.catalogue.Shuffle(later);
    EXPECT_NE(later, first);
}

TEST(Shuffle, ShortListsStayAsTheyAre) {
    test::CatalogueWorld w;
    std::vector<int> none;
    std::vector<int> one{7};
    w.catalogue.Shuffle(none);
    w.catalogue.Shuffle(one);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(one, std::vector<int>{7});
}

TEST(Shuffle, EveryPositionIsEquallyLikely) {
    test::CatalogueWorld w;
    const int rounds = 12000;
    std::array<std::array<int, 4>, 4> seen{};
    for (int r = 0; r < rounds; ++r) {
        std::vector<int> list{0, 1, 2, 3};
        w.catalogue.Shuffle(list);
        for (int position = 0; position < 4; ++position) ++seen[static_cast<std::size_t>(list[position])][position];
        // Without this step each round would reuse the same seed and repeat one permutation.
        w.clock.Advance(0.001);
    }
    for (const auto& row : seen) {
        for (int count : row) EXPECT_NEAR(count / double(rounds), 0.25, 0.02);
    }
}

TEST(Shuffle, SeedIsTheLocalTimeInTicksTruncated) {
    test::CatalogueWorld w;
    // 2024-01-01 12:00 UTC is 638397072000000000 ticks since 0001-01-01.
    EXPECT_EQ(w.catalogue.ShuffleSeed(), 775266304u);
    w.clock.SetLocalOffset(std::chrono::minutes(60));
    // One hour is 36,000,000,000 ticks, more than 32 bits hold, so the sum is made in 64 bits and
    // then cut to its low 32 bits, just as the seed is.
    EXPECT_EQ(w.catalogue.ShuffleSeed(), static_cast<std::uint32_t>(638397072000000000ULL + 36000000000ULL));
}

}  // namespace
}  // namespace delvyn
