/*
 * Tests what the catalogue answers once content is installed: records by id, type, level or zone,
 * card counts of a deck, and pictures by sprite key. The base fixture loads the small document
 * before each test, and the sprite fixture adds the built-in pictures on top. Loading a document
 * does not need the pictures; the sprite map is a separate step that joins keys from the content
 * with names from the picture set, run directly or by the start-up sequence on engine time.
 */
#include <gtest/gtest.h>

#include "content/EnemyCard.h"
#include "platform/Engine.h"
#include "ContentFixtures.h"

namespace delvyn {
namespace {

class AssetStorageLookups : public ::testing::Test {
protected:
    test::CatalogueWorld w;
    AssetStorage& catalogue = w.catalogue;

    // A fatal failure here makes the framework skip the test body, so the lookups do not run
    // against an empty catalogue.
    void SetUp() override { ASSERT_TRUE(catalogue.LoadDocument(test::SmallContent())); }
};

TEST_F(AssetStorageLookups, InstanceIsTheWorldsCatalogue) { EXPECT_EQ(&AssetStorage::Instance(), &catalogue); }

// A lookup that finds nothing gives a null pointer, so callers must check before using the record.
// For loot and statuses, id 0 means none.
TEST_F(AssetStorageLookups, ByIdAndNoneForZeroOrUnknown) {
    ASSERT_NE(catalogue.GetLootByID(3), nullptr);
    EXPECT_EQ(catalogue.GetLootByID(3)->Name, "Blade");
    EXPECT_EQ(catalogue.GetLootByID(0), nullptr);
    EXPECT_EQ(catalogue.GetLootByID(99), nullptr);
    EXPECT_EQ(catalogue.GetStatusByID(5)->StatusType, StatusType::Poison);
    EXPECT_EQ(catalogue.GetStatusByID(0), nullptr);
    EXPECT_EQ(catalogue.GetStatusByID(-3), nullptr);
    EXPECT_EQ(catalogue.GetCardByID(20)->CardName, "Chest");
    EXPECT_EQ(catalogue.GetCardByID(21), nullptr);
    EXPECT_EQ(catalogue.GetDeckByID(2)->CardsList.size(), 3u);
    EXPECT_EQ(catalogue.GetZoneByID(3)->DeckID, 2);
    EXPECT_EQ(catalogue.GetZoneByID(4), nullptr);
    EXPECT_EQ(catalogue.GetDungeonByID(2)->DungeonName, "Attic");
    // The dungeon is found through the zones it contains: zone 2 lies in dungeon 1 and zone 3 in
    // dungeon 2.
    EXPECT_EQ(catalogue.GetDungeonByZoneID(2)->DungeonID, 1);
    EXPECT_EQ(catalogue.GetDungeonByZoneID(3)->DungeonID, 2);
    EXPECT_EQ(catalogue.GetDungeonByZoneID(7), nullptr);
    // Trinket 0 is a real trinket (the one worn when none is bought).
    EXPECT_EQ(catalogue.GetTrinketByID(0)->Name, "Pocket");
    EXPECT_EQ(catalogue.GetPotionByType(PotionType::Fortune)->PotionID, 7);
    EXPECT_EQ(catalogue.GetExpRequiredByLevel(2), 25);
    // Gives a number and not a list: the two enemies are cards 10 and 11.
    EXPECT_EQ(catalogue.GetAllEnemyCards(), 2);
    EXPECT_EQ(catalogue.GetPotionsList().size(), 7u);
    EXPECT_EQ(catalogue.GetTrinketsList().size(), 3u);
}

TEST_F(AssetStorageLookups, ALevelOutsideTheTableCanNeverBeLeft) {
    // Level 4 has no record. The largest int as its requirement means that no smaller experience
    // total can reach it.
    EXPECT_EQ(catalogue.GetExpRequiredByLevel(4), std::numeric_limits<int>::max());
}

TEST_F(AssetStorageLookups, FirstRecordWinsForRepeatedIds) {
    Json document = test::SmallContent();
    // Zone 3 also appears in the first dungeon; the first dungeon in document order owns it.
    document["dungeons"][0]["Zones"].push_back({{"ZoneID", 3}, {"NextZoneID", 3}, {"DeckID", 1}});
    // Same id as "Blade" but later in the list, so lookups must go on finding "Blade".
    document["loot"].push_back({{"LootID", 3}, {"Name", "Second Blade"}});
    ASSERT_TRUE(catalogue.LoadDocument(document));
    EXPECT_EQ(catalogue.GetDungeonByZoneID(3)->DungeonID, 1);
    // Deck 1 comes from the zone added above; the fixture's own zone 3 uses deck 2. Zone and
    // dungeon lookups therefore agree on which entry wins.
    EXPECT_EQ(catalogue.GetZoneByID(3)->DeckID, 1);
    EXPECT_EQ(catalogue.GetLootByID(3)->Name, "Blade");
}

TEST_F(AssetStorageLookups, DeckCountsCountEachOccurrence) {
    const Deck& first = *catalogue.GetDeckByID(1);
    EXPECT_EQ(first.GetEnemyCount(), 2);
    EXPECT_EQ(first.GetLootCount(), 1);
    EXPECT_EQ(first.GetRestCount(), 1);
    Deck triple;
    // Card 10 is an enemy listed three times and counts three times. Card 99 does not exist and
    // must add to neither count.
    triple.CardsList = {10, 10, 10, 99};
    EXPECT_EQ(triple.GetEnemyCount(catalogue), 3);
    EXPECT_EQ(triple.GetLootCount(catalogue), 0);
}

TEST_F(AssetStorageLookups, RecordsHeldByCallersOutliveAReload) {
    // The shared pointer keeps the old record alive. A reload has to install new records and not
    // edit these in place, or the name would change under the holder.
    std::shared_ptr<const EncounterCard> rat = catalogue.GetCardByID(10);
    Json document = test::SmallContent();
    document["cards"][0]["CardName"] = "Big Rat";
    ASSERT_TRUE(catalogue.LoadDocument(document));
    EXPECT_EQ(rat->CardName, "Rat");
    EXPECT_EQ(catalogue.GetCardByID(10)->CardName, "Big Rat");
}

// ---------------------------------------------------------------- sprite map

class AssetStorageSprites : public AssetStorageLookups {
protected:
    // The map is not built here, so a test can still load a changed document first.
    void SetUp() override {
        AssetStorageLookups::SetUp();
        catalogue.SetBuiltInPictures(test::SmallPictures());
    }
};

TEST_F(AssetStorageSprites, KeysMapToThePictureNamedByTheLastPathSegment) {
    catalogue.BuildSpriteMap();
    ASSERT_NE(catalogue.GetSpriteByKey("bg_forest"), nullptr);
    EXPECT_EQ(catalogue.GetSpriteByKey("bg_forest")->name, "forest");
    EXPECT_EQ(catalogue.GetSpriteByKey("weapon_blade")->name, "weapon_blade");  // loot: InGameImageKey
    EXPECT_EQ(catalogue.GetSpriteByKey("trinket_ward")->name, "trinket_ward");  // trinkets too
    EXPECT_EQ(catalogue.GetSpriteByKey("cardback_0")->name, "back_plain");      // a path without "/"
    EXPECT_EQ(catalogue.GetSpriteByKey("nope"), nullptr);
    EXPECT_EQ(catalogue.GetGoldenEnemyIcon()->name, "golden_enemy_icon");
}

TEST_F(AssetStorageSprites, MissingPicturesAreLoggedAndMapToNothing) {
    Json document = test::SmallContent();
    document["backgrounds"][0]["BackgroundImage"] = "backgrounds/deep/marsh";
    ASSERT_TRUE(catalogue.LoadDocument(document));
    catalogue.BuildSpriteMap();
    EXPECT_TRUE(w.LogContains("backgrounds/deep/marsh DOES NOT EXIST"));
    // A key whose picture is missing stays in the map with a null picture. HasSpriteKey is what
    // tells it from a key that no record defines.
    EXPECT_TRUE(catalogue.HasSpriteKey("bg_forest"));
    EXPECT_EQ(catalogue.GetSpriteByKey("bg_forest"), nullptr);
}

TEST_F(AssetStorageSprites, ARepeatedKeyKeepsItsFirstPicture) {
    Json document = test::SmallContent();
    // Card bases come before card images in the map, so the base's picture stays.
    document["cardImages"][0]["CardImageKey"] = "base_enemy";
    ASSERT_TRUE(catalogue.LoadDocument(document));
    catalogue.BuildSpriteMap();
    EXPECT_EQ(catalogue.GetSpriteByKey("base_enemy")->name, "frame");
    // A clash does not stop the build; the second use is logged and skipped.
    EXPECT_TRUE(w.LogContains("SPRITE KEY base_enemy IS USED TWICE"));
}

TEST_F(AssetStorageSprites, StartUpWaitsForTheContentThenBuildsTheMapAndContinuesASecondLater) {
    ManualClock& clock = w.clock;
    Engine& engine = w.world.Add<Engine>(clock);
    engine.SetClampDelta(false);

    // A second catalogue without content, since the fixture's own has been loaded already and
    // would leave nothing to wait for.
    AssetStorage& fresh = w.world.Add<AssetStorage>(w.settings, w.random, w.clock, "1.0.0");
    fresh.SetBuiltInPictures(test::SmallPictures());
    int continued = 0;
    ASSERT_TRUE(fresh.StartSpriteMapBuild([&] { ++continued; }));
    // The clock is manual and has to be moved along with the engine's steps, or timed waits would
    // see no time pass.
    auto advance = [&](double s) { clock.Advance(s); };
    engine.RunFor(3.0, advance);
    EXPECT_EQ(continued, 0);
    EXPECT_EQ(fresh.GetSpriteByKey("rat"), nullptr);

    ASSERT_TRUE(fresh.LoadDocument(test::SmallContent()));
    // A tenth of a second is enough to build the map but too short for the one-second wait. The
    // further 1.0 below brings the time since loading to 1.1 and passes it, and the callback runs
    // once.
    engine.RunFor(0.1, advance);
    EXPECT_NE(fresh.GetSpriteByKey("rat"), nullptr);
    EXPECT_EQ(continued, 0);
    engine.RunFor(1.0, advance);
    EXPECT_EQ(continued, 1);
}

}  // namespace
}  // namespace delvyn
