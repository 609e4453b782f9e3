/*
 * Checks that a store of typed settings returns exactly what was written, both at once and after
 * the file is opened again. Each read names a type and may pass a fallback, which comes back when
 * the key is missing or holds another type. Tests about lasting values leave the first store's
 * block, which closes it, before they open a second one on the same file.
 */
#include <gtest/gtest.h>

#include <limits>

#include "platform/desktop/SqliteDatabase.h"
#include "platform/desktop/SqliteSettingsStore.h"
#include "platform/headless/ManualClock.h"
#include "platform/io/TempFolder.h"

namespace delvyn {
namespace {

class SqliteSettingsStoreTest : public ::testing::Test {
protected:
    std::unique_ptr<SqliteSettingsStore> OpenStore() {
        // The store receives the only reference to the database, so destroying the store also
        // closes the file.
        return std::make_unique<SqliteSettingsStore>(SqliteDatabase::OpenWithRecovery(folder / "settings.db", clock));
    }

    test::TempFolder folder;
    ManualClock clock;
};

TEST_F(SqliteSettingsStoreTest, TypedValuesRoundTripAndSurviveReopening) {
    // The explicit length keeps the zero byte and the "b" after it; built from the literal alone,
    // the string would end after "a".
    const std::string withNul("a\0b", 3);
    {
        auto store = OpenStore();
        // The two ends of the int range show that no value is narrowed or wrapped on the way
        // through the database.
        store->SetInt("LAST_DAY_REWARDS_RESET", std::numeric_limits<int>::min());
        store->SetInt("TRINKET_VISITS", std::numeric_limits<int>::max());
        store->SetFloat("SFXMUSIC_VOLUME_ADJUSTMENT", 0.1f);
        store->SetString("ASSETS", "{\"name\":\"Dr\xc3\xa4kenh\xc3\xb6hle\"}");
        store->SetString("EMPTY", "");
        store->SetString("NUL", withNul);
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("LAST_DAY_REWARDS_RESET"), std::numeric_limits<int>::min());
    EXPECT_EQ(store->GetInt("TRINKET_VISITS"), std::numeric_limits<int>::max());
    // SQLite keeps real numbers as doubles, and a float widened to a double and narrowed again is
    // unchanged, so exact comparison is right even for 0.1f.
    EXPECT_EQ(store->GetFloat("SFXMUSIC_VOLUME_ADJUSTMENT"), 0.1f);  // exactly the float written
    EXPECT_EQ(store->GetString("ASSETS"), "{\"name\":\"Dr\xc3\xa4kenh\xc3\xb6hle\"}");
    EXPECT_TRUE(store->HasKey("EMPTY"));
    // Getting "fallback" here would mean that an empty string was taken for a missing key.
    EXPECT_EQ(store->GetString("EMPTY", "fallback"), "");
    EXPECT_EQ(store->GetString("NUL"), withNul);
}

TEST_F(SqliteSettingsStoreTest, MissingKeysAndOtherTypesReadAsTheFallback) {
    auto store = OpenStore();
    store->SetInt("STREAK_READY", 1);
    store->SetString("CURRENT_DAILY_REWARD_OBJECT", "{}");

    EXPECT_FALSE(store->HasKey("REPLAY_ZONE"));
    EXPECT_EQ(store->GetInt("REPLAY_ZONE", 5), 5);
    // Types are not converted into each other: a stored int 1 reads neither as "1" nor as 1.0.
    EXPECT_EQ(store->GetString("STREAK_READY", "x"), "x");
    EXPECT_EQ(store->GetFloat("STREAK_READY", 2.5f), 2.5f);
    EXPECT_EQ(store->GetInt("CURRENT_DAILY_REWARD_OBJECT", -1), -1);

    // Writing another type replaces the value and its type.
    store->SetFloat("STREAK_READY", 0.5f);
    // If a key could hold one value per type, the old 1 would still show up here.
    EXPECT_EQ(store->GetInt("STREAK_READY", -1), -1);
    EXPECT_EQ(store->GetFloat("STREAK_READY"), 0.5f);
}

TEST_F(SqliteSettingsStoreTest, DeleteRemovesOnlyThatKeyForGood) {
    {
        auto store = OpenStore();
        store->SetInt("HAS_ASKED_TO_SYNC", 1);
        store->SetInt("HAS_DENIED_SYNC", 1);
        store->DeleteKey("HAS_ASKED_TO_SYNC");
        // Deleting a key that was never written is allowed and does nothing.
        store->DeleteKey("NEVER_WRITTEN");
        EXPECT_FALSE(store->HasKey("HAS_ASKED_TO_SYNC"));
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("HAS_ASKED_TO_SYNC"));
    EXPECT_EQ(store->GetInt("HAS_DENIED_SYNC"), 1);
}

TEST_F(SqliteSettingsStoreTest, KeysAreDataNeverSql) {
    auto store = OpenStore();
    // Pasted into SQL text, the quote would end the string and the rest would drop the table.
    // Bound as a parameter, it is just an odd name, and the second key shows that the table still
    // works.
    const std::string key = "x'); DROP TABLE settings; --";
    store->SetString(key, "v");
    store->SetInt("other", 3);
    EXPECT_EQ(store->GetString(key), "v");
    EXPECT_EQ(store->GetInt("other"), 3);
}

}  // namespace
}  // namespace delvyn
