/*
 * Damages the database file or makes its place unusable, opens it through OpenWithRecovery, and
 * checks that a working store comes back each time. A damaged file has to survive under another
 * name, while a place that cannot be used leads to a database in memory. The fixture shares one
 * folder, one clock whose time goes into the new name, and one log capture. Databases are closed
 * before their files are read or overwritten.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "platform/desktop/SqliteDatabase.h"
#include "platform/desktop/SqliteSettingsStore.h"
#include "platform/headless/ManualClock.h"
#include "platform/io/LogCapture.h"
#include "platform/io/TempFolder.h"

namespace delvyn {
namespace {

namespace fs = std::filesystem;

// The stamp is the time at which a newly made ManualClock stands, and no test here moves the
// clock; another starting time would change this name.
const std::string ASIDE_NAME = "settings.db.corrupt-20240101T120000Z";

// A file that cannot be opened reads as an empty string.
std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The temporary stream closes at the end of the statement, so the bytes are in the file before the
// next step runs.
void WriteFile(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

class SettingsRecoveryTest : public ::testing::Test {
protected:
    fs::path DbFile() const { return folder / "settings.db"; }

    void ExpectFreshWorkingStore() {
        auto db = SqliteDatabase::OpenWithRecovery(DbFile(), clock);
        // The fallback in memory would pass the checks below as well, so this one proves that a
        // real file is in use.
        EXPECT_FALSE(db->InMemory());
        SqliteSettingsStore store(db);
        EXPECT_FALSE(store.HasKey("STREAK_READY"));
        store.SetInt("STREAK_READY", 1);
        EXPECT_EQ(store.GetInt("STREAK_READY"), 1);
    }

    test::TempFolder folder;
    ManualClock clock;
    test::LogCapture log;
};

TEST_F(SettingsRecoveryTest, GarbageFileIsMovedAsideWithItsLogAndAFreshStoreStarts) {
    const std::string garbage(8192, '\x5a');
    WriteFile(DbFile(), garbage);
    // This log belongs to the damaged file and must move with it, not stay beside the fresh
    // database.
    WriteFile(folder / "settings.db-wal", "stale log");

    ExpectFreshWorkingStore();

    ASSERT_TRUE(fs::exists(folder / ASIDE_NAME));
    EXPECT_EQ(ReadFile(folder / ASIDE_NAME), garbage);
    EXPECT_EQ(ReadFile(folder / (ASIDE_NAME + "-wal")), "stale log");
    EXPECT_TRUE(log.Contains("could not be used"));
    EXPECT_TRUE(log.Contains(ASIDE_NAME));
}

TEST_F(SettingsRecoveryTest, DamagedPagesAreFoundAtOpen) {
    {
        auto db = SqliteDatabase::OpenWithRecovery(DbFile(), clock);
        SqliteSettingsStore store(db);
        // About 90000 bytes of values push the file well past the pages damaged below. Leaving the
        // block closes the database, which brings its log into the main file before that is read.
        for (int i = 0; i < 30; ++i) store.SetString("key" + std::to_string(i), std::string(3000, 'v'));
    }
    // Scribble over the middle of the file, leaving the header intact.
    std::string bytes = ReadFile(DbFile());
    ASSERT_GT(bytes.size(), 20000u);
    // With 4096-byte pages this covers bytes 4196 to 12287, the second page from its hundredth
    // byte and all of the third. The first page stays intact, so a look at the header alone would
    // not find the damage.
    for (size_t i = 4096 + 100; i < 4096 * 3; ++i) bytes[i] = static_cast<char>(i * 31);
    WriteFile(DbFile(), bytes);

    ExpectFreshWorkingStore();
    EXPECT_TRUE(fs::exists(folder / ASIDE_NAME));
}

TEST_F(SettingsRecoveryTest, SecondDamageOnTheSameSecondGetsItsOwnName) {
    WriteFile(DbFile(), std::string(4096, 'a'));
    SqliteDatabase::OpenWithRecovery(DbFile(), clock).reset();
    // The first recovery left a fresh database under this name; it gives way to a second damaged
    // file.
    fs::remove(DbFile());
    WriteFile(DbFile(), std::string(4096, 'b'));
    SqliteDatabase::OpenWithRecovery(DbFile(), clock).reset();

    EXPECT_EQ(ReadFile(folder / ASIDE_NAME), std::string(4096, 'a'));
    // The clock has not moved, so both files get the same stamp, and the suffix keeps the second
    // from replacing the first.
    EXPECT_EQ(ReadFile(folder / (ASIDE_NAME + "-2")), std::string(4096, 'b'));
}

TEST_F(SettingsRecoveryTest, UnusablePlaceFallsBackToMemory) {
    // SQLite creates a missing file but not a missing folder, so this path cannot be opened.
    const fs::path nowhere = folder / "missing-folder" / "settings.db";
    auto db = SqliteDatabase::OpenWithRecovery(nowhere, clock);
    ASSERT_TRUE(db);
    EXPECT_TRUE(db->InMemory());
    SqliteSettingsStore store(db);
    store.SetInt("STREAK_READY", 1);
    EXPECT_EQ(store.GetInt("STREAK_READY"), 1);
    EXPECT_TRUE(log.Contains("settings last only this session"));
    EXPECT_FALSE(fs::exists(nowhere));
}

}  // namespace
}  // namespace delvyn
