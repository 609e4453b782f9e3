/*
 * Checks rune texts, the template checker, and the lookup of shop offers. The first two tests need
 * no data: runes are built in place and their descriptions compared letter by letter. The lookup
 * is tried first on a small hand-made list, then on the shipped catalogue, which must load before
 * its levels can be counted.
 */
#include <gtest/gtest.h>

#include "endless/GlassCannonRune.h"
#include "endless/LifeStealRune.h"
#include "endless/NimbleRune.h"
#include "endless/RestBoostRune.h"
#include "endless/RuneTemplate.h"
#include "endless/RuneUtility.h"
#include "endless/StatusImmunityRune.h"
#include "EndlessFixtures.h"

namespace delvyn {
namespace {

TEST(Rune, EachKindFillsItsPlacesWithItsOwnNumbersPercentsShownWhole) {
    GlassCannonRune glass;
    glass.description = "+{0}% dealt, +{1}% taken, {2} fights";
    // Stored as a fraction and scaled by 100 for the text, so 0.5 reads 50%; the Nimble chance
    // below is already in percent and prints as it stands.
    glass.damageMultiplier = 0.5f;
    glass.healthReduction = 0.25f;
    glass.duration = 2;
    EXPECT_EQ(glass.GetDescription(), "+50% dealt, +25% taken, 2 fights");

    NimbleRune nimble;
    nimble.description = "{0}% first, {1} fights";
    nimble.attackFirstChance = 30.0f;
    nimble.duration = 3;
    EXPECT_EQ(nimble.GetDescription(), "30% first, 3 fights");

    LifeStealRune leech;
    leech.description = "{0}% back";
    leech.stealPercent = 0.15f;
    EXPECT_EQ(leech.GetDescription(), "15% back") << "a fraction prints without float noise";

    RestBoostRune hearth;
    hearth.description = "{0}% for {1} campfires";
    hearth.boostPercent = 12.5f;
    hearth.duration = 1;
    EXPECT_EQ(hearth.GetDescription(), "12.5% for 1 campfires");

    StatusImmunityRune ward;
    // This kind fills one place only, so {1} stays in the text untouched, while doubled braces
    // come out single.
    ward.description = "{0} blows, {{braces}} kept, {1} unfilled";
    ward.duration = 4;
    EXPECT_EQ(ward.GetDescription(), "4 blows, {braces} kept, {1} unfilled");
    EXPECT_EQ(ward.runeType, RuneType::ElementalShield);
}

TEST(Rune, TemplatesAreCheckedForTheirHighestPlaceAndStrayBraces) {
    std::string error;
    // -1 means a valid text without places; an empty result is kept for malformed text.
    EXPECT_EQ(RuneTemplate::HighestPlace("no places", error), -1);
    EXPECT_EQ(RuneTemplate::HighestPlace("{1} then {0}, {{not}}", error), 1);
    EXPECT_FALSE(RuneTemplate::HighestPlace("heals {x}", error).has_value());
    // Characters are counted from 0: "heals " takes 0 to 5, so the brace is at 6.
    EXPECT_EQ(error, "a \"{\" at character 6 opens no numbered place (write \"{{\" for a brace)");
    EXPECT_FALSE(RuneTemplate::HighestPlace("oops} {0}", error).has_value());
    EXPECT_EQ(error, "a \"}\" at character 4 closes no place (write \"}}\" for a brace)");
}

TEST(RuneUtility, FindsTheFirstOfferOfAKindAndLevelAndNothingForAMissingLevel) {
    auto offer = [](RuneType type, int level, int cost) {
        auto rune = std::make_shared<Rune>();
        rune->runeType = type;
        rune->level = level;
        auto loot = std::make_shared<EndlessRune>();
        loot->rune = rune;
        loot->cost = cost;
        return std::shared_ptr<const EndlessRune>(loot);
    };
    // Two offers share Spikes level 1, at 300 and 999; the earlier one in the list must win.
    RuneUtility runes({offer(RuneType::Spikes, 1, 300), offer(RuneType::Mirror, 1, 400), offer(RuneType::Spikes, 2, 800),
                       offer(RuneType::Spikes, 1, 999)});
    EXPECT_EQ(runes.GetRuneByLevelAndType(RuneType::Spikes, 1)->cost, 300);
    EXPECT_EQ(runes.GetRuneByLevelAndType(RuneType::Spikes, 2)->cost, 800);
    EXPECT_EQ(runes.GetRuneByLevelAndType(RuneType::Mirror, 1)->cost, 400);
    EXPECT_EQ(runes.GetRuneByLevelAndType(RuneType::Mirror, 2), nullptr);
    EXPECT_EQ(runes.GetRuneByLevelAndType(RuneType::Nimble, 1), nullptr);
    EXPECT_EQ(RuneUtility().GetRuneByLevelAndType(RuneType::Spikes, 1), nullptr);
}

TEST(RuneUtility, TheShippedCatalogueHasEveryKindFromLevelOneAndEveryLevelBelowTheTop) {
    std::string error;
    auto content = EndlessContent::Load(test::ShippedEndlessPath(), test::ShippedCatalogue(), error);
    ASSERT_NE(content, nullptr) << error;
    for (int kind = 0; kind < RUNE_TYPE_COUNT; ++kind) {
        const auto type = static_cast<RuneType>(kind);
        SCOPED_TRACE(RuneTypeName(type));
        ASSERT_NE(content->runes.GetRuneByLevelAndType(type, 1), nullptr);
        // Climbs to the first gap. Levels 1, 2 and 4 would give a top of 2 but a count of 3, and a
        // duplicated level would break the equality in the same way.
        int top = 1;
        while (content->runes.GetRuneByLevelAndType(type, top + 1)) ++top;
        int count = 0;
        for (const auto& offer : content->runes.AllRunes()) count += offer->rune->runeType == type;
        EXPECT_EQ(count, top) << "no level is missing between 1 and " << top;
        EXPECT_EQ(content->runes.GetRuneByLevelAndType(type, 1)->GetCost(EndlessLap({}, 3)),
                  content->runes.GetRuneByLevelAndType(type, 1)->cost);
    }
    ASSERT_NE(content->testRune, nullptr);
    EXPECT_EQ(content->testRune->rune->level, 1);
}

}  // namespace
}  // namespace delvyn
