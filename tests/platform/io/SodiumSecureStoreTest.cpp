/*
 * Drives the encrypted store against a real database file, reopening it to tell what was saved
 * from what an open object might remember. Two helpers go around the store with plain SQL, so a
 * test can read the sealed bytes or swap in altered ones while a store is open. Get yields a value
 * or nothing, while Open also says why and can reach the generation before the current one. The
 * log capture shows that a value which does not open is reported as well as withheld.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/desktop/DeviceKey.h"
#include "platform/desktop/SodiumSecureStore.h"
#include "platform/desktop/SqliteDatabase.h"
#include "platform/desktop/SqliteSettingsStore.h"
#include "platform/headless/ManualClock.h"
#include "platform/io/LogCapture.h"
#include "platform/io/TempFolder.h"

namespace delvyn {
namespace {

class SodiumSecureStoreTest : public ::testing::Test {
protected:
    // Each call opens the same file anew, so what one store sees of another has passed through the
    // database.
    std::shared_ptr<SqliteDatabase> OpenDatabase() {
        return SqliteDatabase::OpenWithRecovery(folder / "settings.db", clock);
    }
    // The key comes from the same folder each time: made on the first call and loaded on later
    // ones, so every store from here can open what the others sealed.
    std::unique_ptr<SodiumSecureStore> OpenStore() {
        return std::make_unique<SodiumSecureStore>(OpenDatabase(), DeviceKey::LoadOrCreate(folder.Path(), clock));
    }

    std::string SealedBytes(const std::string& key) {
        auto db = OpenDatabase();
        // SQLite numbers parameters from 1 but result columns from 0, hence the two different
        // indexes below.
        SqliteStatement query = db->Prepare("SELECT sealed FROM sealed_values WHERE key = ?1");
        query.BindText(1, key);
        EXPECT_EQ(query.Step(), SqliteStatement::StepResult::Row);
        return query.ColumnBlob(0);
    }

    void ReplaceSealedBytes(const std::string& key, const std::string& sealed) {
        auto db = OpenDatabase();
        SqliteStatement update = db->Prepare("UPDATE sealed_values SET sealed = ?2 WHERE key = ?1");
        // An UPDATE that matches no row changes nothing, so the key must have been saved before. A
        // failed assertion here ends only this helper, not the test that called it.
        ASSERT_TRUE(update.BindText(1, key) && update.BindBlob(2, sealed) && update.Run()) << update.Error();
    }

    // A file that does not exist reads as an empty string.
    std::string FileText(const std::string& name) {
        std::ifstream in(folder / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    test::TempFolder folder;
    ManualClock clock;
    test::LogCapture log;
};

TEST_F(SodiumSecureStoreTest, ValuesRoundTripAndSurviveReopening) {
    // The last letter of the name takes two bytes in UTF-8, so the round trip covers text beyond
    // ASCII.
    const std::string player = "{\"PlayerID\":42,\"Name\":\"Ren\xc3\xa9\"}";
    {
        auto store = OpenStore();
        EXPECT_FALSE(store->Get("LOCAL_PLAYER"));
        EXPECT_TRUE(store->Set("LOCAL_PLAYER", "{}"));
        EXPECT_TRUE(store->Set("LOCAL_PLAYER", player));
        EXPECT_TRUE(store->Set("CREDENTIAL", ""));
        EXPECT_EQ(store->Get("LOCAL_PLAYER"), player);
    }
    auto store = OpenStore();
    EXPECT_EQ(store->Get("LOCAL_PLAYER"), player);
    // An empty value is a stored value: Get returns an empty string here, but nothing at all once
    // the key is deleted.
    EXPECT_EQ(store->Get("CREDENTIAL"), "");
    store->Delete("CREDENTIAL");
    EXPECT_FALSE(store->Get("CREDENTIAL"));
    // Reading a key that is absent must not be logged as a value that fails to open.
    EXPECT_FALSE(log.Contains("does not open"));
}

TEST_F(SodiumSecureStoreTest, SharesTheFileWithPlainSettingsAndNeverWritesTheValueInClear) {
    const std::string secret = "credential-3f9a7c1e-marker";
    {
        auto db = OpenDatabase();
        SqliteSettingsStore settings(db);
        SodiumSecureStore store(db, DeviceKey::LoadOrCreate(folder.Path(), clock));
        settings.SetInt("playerID", 42);
        ASSERT_TRUE(store.Set("CREDENTIAL", secret));
        // The database is still open, so the newest write may sit in the log file and not yet in
        // the main one; both are searched.
        EXPECT_EQ(FileText("settings.db").find(secret), std::string::npos);
        EXPECT_EQ(FileText("settings.db-wal").find(secret), std::string::npos);
        EXPECT_EQ(settings.GetInt("playerID"), 42);
    }
    // Closing has brought the log into the main file, so the search is repeated there.
    EXPECT_EQ(FileText("settings.db").find(secret), std::string::npos);
    EXPECT_EQ(OpenStore()->Get("CREDENTIAL"), secret);
}

TEST_F(SodiumSecureStoreTest, EveryWriteUsesAFreshNonce) {
    auto store = OpenStore();
    ASSERT_TRUE(store->Set("LOCAL_PLAYER", "same"));
    const std::string first = SealedBytes("LOCAL_PLAYER");
    ASSERT_TRUE(store->Set("LOCAL_PLAYER", "same"));
    const std::string second = SealedBytes("LOCAL_PLAYER");
    // Equal text gives equal length, so the differences checked below come from the content alone.
    EXPECT_EQ(first.size(), second.size());
    // The nonce takes up the first 24 bytes of a sealed value. Repeating one under the same key
    // would break the secrecy of both values.
    EXPECT_NE(first.substr(0, 24), second.substr(0, 24));
    EXPECT_NE(first, second);
}

TEST_F(SodiumSecureStoreTest, TamperedValueReadsAsAbsentAndIsLogged) {
    auto store = OpenStore();
    ASSERT_TRUE(store->Set("LOCAL_PLAYER", "{\"Coins\":10}"));
    ASSERT_TRUE(store->Set("CREDENTIAL", "abc"));
    std::string sealed = SealedBytes("LOCAL_PLAYER");
    // One flipped bit is enough, because authenticated encryption rejects the whole value and does
    // not return slightly wrong text.
    sealed[sealed.size() - 3] ^= 0x01;
    ReplaceSealedBytes("LOCAL_PLAYER", sealed);
    // Five bytes cannot even hold the nonce, so this covers a value too short to take apart.
    ReplaceSealedBytes("CREDENTIAL", "short");

    EXPECT_FALSE(store->Get("LOCAL_PLAYER"));
    EXPECT_FALSE(store->Get("CREDENTIAL"));
    EXPECT_TRUE(log.Contains("Encrypted value LOCAL_PLAYER does not open"));
    EXPECT_TRUE(log.Contains("Encrypted value CREDENTIAL does not open"));
    // A fresh write repairs the entry.
    ASSERT_TRUE(store->Set("LOCAL_PLAYER", "{\"Coins\":11}"));
    EXPECT_EQ(store->Get("LOCAL_PLAYER"), "{\"Coins\":11}");
}

TEST_F(SodiumSecureStoreTest, ValueMovedToAnotherKeyDoesNotOpen) {
    auto store = OpenStore();
    ASSERT_TRUE(store->Set("CREDENTIAL", "secret"));
    ASSERT_TRUE(store->Set("LOCAL_PLAYER", "{}"));
    // The bytes are intact and the key is right; only the name differs. Opening fails because a
    // value is bound to the name it was sealed for.
    ReplaceSealedBytes("LOCAL_PLAYER", SealedBytes("CREDENTIAL"));
    EXPECT_FALSE(store->Get("LOCAL_PLAYER"));
    EXPECT_EQ(store->Get("CREDENTIAL"), "secret");
    EXPECT_TRUE(log.Contains("LOCAL_PLAYER does not open"));
}

TEST_F(SodiumSecureStoreTest, AnotherDevicesKeyReadsAsAbsentAndIsLogged) {
    ASSERT_TRUE(OpenStore()->Set("LOCAL_PLAYER", "{}"));
    // The generated key is not stored in the folder, so OpenStore still loads the original one
    // afterwards.
    SodiumSecureStore otherDevice(OpenDatabase(), DeviceKey::Generate());
    EXPECT_FALSE(otherDevice.Get("LOCAL_PLAYER"));
    EXPECT_TRUE(log.Contains("LOCAL_PLAYER does not open with this device's key"));
    // The failed read under the wrong key left the stored value as it was.
    EXPECT_EQ(OpenStore()->Get("LOCAL_PLAYER"), "{}");
}

TEST_F(SodiumSecureStoreTest, WithoutAKeyNothingIsReadOrSaved) {
    // A null key is allowed: the store can be built, but Set returns false and Get returns
    // nothing.
    SodiumSecureStore store(OpenDatabase(), nullptr);
    EXPECT_FALSE(store.Set("LOCAL_PLAYER", "{}"));
    EXPECT_FALSE(store.Get("LOCAL_PLAYER"));
    EXPECT_TRUE(log.Contains("no device key"));
}

TEST_F(SodiumSecureStoreTest, EachSaveKeepsTheOneBeforeItAsThePreviousGeneration) {
    {
        auto store = OpenStore();
        EXPECT_EQ(store->Open("LOCAL_PLAYER", SecureStore::Generation::Previous).outcome, StoredOutcome::Absent);
        ASSERT_TRUE(store->Set("LOCAL_PLAYER", "{\"Coins\":1}"));
        ASSERT_TRUE(store->Set("LOCAL_PLAYER", "{\"Coins\":2}"));
        ASSERT_TRUE(store->Set("LOCAL_PLAYER", "{\"Coins\":3}"));
    }
    auto store = OpenStore();
    EXPECT_EQ(store->Get("LOCAL_PLAYER"), "{\"Coins\":3}");
    // After saves 1, 2 and 3 the current value is 3 and the previous one is 2, since the previous
    // generation moves along with each save.
    SealedValue previous = store->Open("LOCAL_PLAYER", SecureStore::Generation::Previous);
    EXPECT_EQ(previous.outcome, StoredOutcome::Opened);
    EXPECT_EQ(previous.value, "{\"Coins\":2}");
    store->Delete("LOCAL_PLAYER");
    EXPECT_EQ(store->Open("LOCAL_PLAYER").outcome, StoredOutcome::Absent);
    // Delete has to clear both generations, or the older value would outlive it.
    EXPECT_EQ(store->Open("LOCAL_PLAYER", SecureStore::Generation::Previous).outcome, StoredOutcome::Absent);
}

TEST_F(SodiumSecureStoreTest, ADamagedValueReadsAsDamagedAndNeverPushesOutTheGoodOneBeforeIt) {
    auto store = OpenStore();
    ASSERT_TRUE(store->Set("LOCAL_PLAYER", "{\"Coins\":1}"));
    ASSERT_TRUE(store->Set("LOCAL_PLAYER", "{\"Coins\":2}"));
    std::string sealed = SealedBytes("LOCAL_PLAYER");
    sealed[sealed.size() / 2] ^= 0x10;
    ReplaceSealedBytes("LOCAL_PLAYER", sealed);

    EXPECT_EQ(store->Open("LOCAL_PLAYER").outcome, StoredOutcome::Damaged);
    EXPECT_EQ(store->Open("LOCAL_PLAYER", SecureStore::Generation::Previous).value, "{\"Coins\":1}");
    ASSERT_TRUE(store->Set("LOCAL_PLAYER", "{\"Coins\":3}"));
    EXPECT_EQ(store->Get("LOCAL_PLAYER"), "{\"Coins\":3}");
    // Set keeps the current value as the previous one only if it still opens. Here 2 was damaged,
    // so saving 3 leaves 1 in place; moving 2 along blindly would have lost the last readable
    // older value.
    EXPECT_EQ(store->Open("LOCAL_PLAYER", SecureStore::Generation::Previous).value, "{\"Coins\":1}");
}

TEST_F(SodiumSecureStoreTest, ValuesSealedUnderAnotherKeyAreNoticedAsAWhole) {
    EXPECT_FALSE(OpenStore()->SealedUnderAnotherKey());  // nothing sealed yet
    ASSERT_TRUE(OpenStore()->Set("LOCAL_PLAYER", "{}"));
    ASSERT_TRUE(OpenStore()->Set("CREDENTIAL", "secret"));
    EXPECT_FALSE(OpenStore()->SealedUnderAnotherKey());
    SodiumSecureStore otherDevice(OpenDatabase(), DeviceKey::Generate());
    // Both sealed values fail under this key and none opens, which is what makes the answer true.
    EXPECT_TRUE(otherDevice.SealedUnderAnotherKey());
    // One value of its own is enough to show the key is this store's.
    ASSERT_TRUE(otherDevice.Set("NEW", "x"));
    // The two foreign values are still there, so the answer turns on NEW alone.
    EXPECT_FALSE(otherDevice.SealedUnderAnotherKey());
}

}  // namespace
}  // namespace delvyn
