// Opening the device's stores after damage to the files in the data folder: what is found lost is
// reported, what still reads comes back, and the account stays known through its own file. The
// start-up that follows each case is played in HeadlessLoginTest.
#include <gtest/gtest.h>

#include <functional>

#include "app/DeviceStorage.h"
#include "app/Platform.h"
#include "platform/desktop/AccountKeyFile.h"
#include "platform/desktop/DeviceKey.h"
#include "platform/desktop/SqliteDatabase.h"
#include "platform/io/LogCapture.h"
#include "platform/io/TempFolder.h"
#include "support/DataFolderDamage.h"

namespace delvyn {
namespace {

namespace fs = std::filesystem;
using Generation = SecureStore::Generation;

const AccountKey ACCOUNT{7, "credential-7"};

using test::DataFolderDamage;

// The damage methods are public because the table of cases takes their addresses from outside the
// class.
class DeviceStorageTest : public ::testing::Test {
public:
    // The damage done to the data folder between two launches.
    void DeleteSettings() { damage.Delete(DeviceStorage::SETTINGS_FILE); }
    void EmptySettings() { damage.Empty(DeviceStorage::SETTINGS_FILE); }
    void TruncateSettings() { damage.Halve(DeviceStorage::SETTINGS_FILE); }
    void ReplaceSettings() { damage.Replace(DeviceStorage::SETTINGS_FILE, '\x5a'); }
    void FlipBitInTheSave() { damage.FlipBitInSealedValue(DeviceStorage::SETTINGS_FILE, "LOCAL_PLAYER"); }
    void FlipBitInTheKey() { damage.FlipBit(DeviceKey::FILE_NAME, 9); }
    void DeleteKey() { damage.Delete(DeviceKey::FILE_NAME); }
    void TruncateKey() { damage.Truncate(DeviceKey::FILE_NAME, 16); }
    void EmptyKey() { damage.Empty(DeviceKey::FILE_NAME); }
    void ReplaceKey() { damage.Replace(DeviceKey::FILE_NAME, 'k'); }

protected:
    // Stands for one launch: a fresh memory platform on which DeviceStorage opens the stores kept
    // in the folder. What a test saw in an earlier launch can only come back through those files.
    Platform Open() {
        Platform platform = MakeMemoryPlatform(1);
        std::string error;
        EXPECT_TRUE(DeviceStorage::Open(platform, folder.Path().string(), error)) << error;
        return platform;
    }

    // A device that saved its player twice and its account; closed again.
    void SaveAPlayer() {
        // Local on purpose: the stores are closed when it goes out of scope, so the damage is done
        // to files that nobody holds open.
        Platform platform = Open();
        ASSERT_TRUE(platform.secure->Set("LOCAL_PLAYER", "{\"Coins\":1}"));
        // The second write moves the first value to the Previous generation, which gives the tests
        // two distinguishable saves, 1 coin and 2 coins.
        ASSERT_TRUE(platform.secure->Set("LOCAL_PLAYER", "{\"Coins\":2}"));
        ASSERT_TRUE(platform.keyring->Write(ACCOUNT));
        platform.settings->SetInt("playerID", ACCOUNT.PlayerID);
        EXPECT_FALSE(platform.storage.AnythingLost());
    }

    fs::path Settings() const { return folder / DeviceStorage::SETTINGS_FILE; }
    fs::path Key() const { return folder / DeviceKey::FILE_NAME; }

    // Declared before damage, which is built from this folder's path.
    test::TempFolder folder;
    test::LogCapture log;
    DataFolderDamage damage{folder.Path()};
};

// One row of the table: the damage to do, which of the two files must be reported as replaced, and
// how the newest and the previous save must then read.
struct StorageDamage {
    const char* name;
    std::function<void(DeviceStorageTest&)> damage;
    bool settingsReplaced;
    bool deviceKeyReplaced;
    StoredOutcome latest;
    StoredOutcome previous;
};

class DeviceStorageDamageTest : public DeviceStorageTest, public testing::WithParamInterface<StorageDamage> {};

TEST_P(DeviceStorageDamageTest, TheLossIsReportedAndTheAccountStaysKnown) {
    SaveAPlayer();
    GetParam().damage(*this);
    Platform platform = Open();
    EXPECT_EQ(platform.storage.settingsReplaced, GetParam().settingsReplaced);
    EXPECT_EQ(platform.storage.deviceKeyReplaced, GetParam().deviceKeyReplaced);
    EXPECT_EQ(platform.secure->Open("LOCAL_PLAYER").outcome, GetParam().latest);
    EXPECT_EQ(platform.secure->Open("LOCAL_PLAYER", Generation::Previous).outcome, GetParam().previous);
    // The previous value is compared only where the row expects it to open; in the other rows
    // there is nothing to compare.
    if (GetParam().previous == StoredOutcome::Opened) {
        EXPECT_EQ(platform.secure->Open("LOCAL_PLAYER", Generation::Previous).value, "{\"Coins\":1}");
    }
    // The account must open in every row, whichever of the two files was hit, so it may depend on
    // neither the settings file nor the device key file.
    KeyringRead account = platform.keyring->Read();
    EXPECT_EQ(account.outcome, StoredOutcome::Opened);
    EXPECT_EQ(account.account, ACCOUNT);
    // The stores work again for the saves that follow.
    ASSERT_TRUE(platform.secure->Set("LOCAL_PLAYER", "{\"Coins\":3}"));
    EXPECT_EQ(platform.secure->Get("LOCAL_PLAYER"), "{\"Coins\":3}");
}

constexpr auto Opened = StoredOutcome::Opened;
constexpr auto Absent = StoredOutcome::Absent;
constexpr auto Damaged = StoredOutcome::Damaged;

// Losing the settings file takes both saves with it, so they read as Absent. Losing the key leaves
// them in place but impossible to open, so they read as Damaged. The single bit flipped in the
// save spoils only the newest generation: the file is kept and the previous save still opens.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceStorageDamageTest,
    testing::Values(
        StorageDamage{"SettingsDeleted", &DeviceStorageTest::DeleteSettings, true, false, Absent, Absent},
        StorageDamage{"SettingsEmptied", &DeviceStorageTest::EmptySettings, true, false, Absent, Absent},
        StorageDamage{"SettingsTruncated", &DeviceStorageTest::TruncateSettings, true, false, Absent, Absent},
        StorageDamage{"SettingsReplaced", &DeviceStorageTest::ReplaceSettings, true, false, Absent, Absent},
        StorageDamage{"OneBitFlippedInTheSavesPage", &DeviceStorageTest::FlipBitInTheSave, false, false, Damaged, Opened},
        StorageDamage{"KeyDeleted", &DeviceStorageTest::DeleteKey, false, true, Damaged, Damaged},
        StorageDamage{"KeyWithOneBitFlipped", &DeviceStorageTest::FlipBitInTheKey, false, true, Damaged, Damaged},
        StorageDamage{"KeyTruncated", &DeviceStorageTest::TruncateKey, false, true, Damaged, Damaged},
        StorageDamage{"KeyEmptied", &DeviceStorageTest::EmptyKey, false, true, Damaged, Damaged},
        StorageDamage{"KeyReplaced", &DeviceStorageTest::ReplaceKey, false, true, Damaged, Damaged}),
    [](const testing::TestParamInfo<StorageDamage>& info) { return std::string(info.param.name); });

TEST_F(DeviceStorageTest, SealedValuesThatStillReadComeBackOutOfADamagedSettingsFile) {
    SaveAPlayer();
    {
        // Plain settings written after the save fill the end of the file...
        Platform platform = Open();
        // Thirty values of 3000 bytes add about 90,000 bytes, which pushes the file well past the
        // 65,536 checked below.
        for (int i = 0; i < 30; ++i) platform.settings->SetString("big" + std::to_string(i), std::string(3000, 'v'));
    }
    // ...and that end is scribbled over.
    std::string bytes = DataFolderDamage::ReadBytes(Settings());
    // Makes sure the file is large enough for the last four blocks of 4096 bytes to hold filler.
    // In a smaller file the scribbling could reach the sealed values that have to survive.
    ASSERT_GT(bytes.size(), 16u * 4096u);
    for (size_t i = bytes.size() - 4 * 4096; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 31);
    DataFolderDamage::WriteBytes(Settings(), bytes);

    Platform platform = Open();
    EXPECT_TRUE(platform.storage.settingsReplaced);
    // The key has to be untouched, because the rescued values are still sealed with it.
    EXPECT_FALSE(platform.storage.deviceKeyReplaced);
    // Both generations are carried over into the new settings file, not just the newest.
    EXPECT_EQ(platform.secure->Get("LOCAL_PLAYER"), "{\"Coins\":2}");
    EXPECT_EQ(platform.secure->Open("LOCAL_PLAYER", Generation::Previous).value, "{\"Coins\":1}");
    // Plain settings cannot prove they are intact: they stay behind in the file moved aside.
    EXPECT_FALSE(platform.settings->HasKey("playerID"));
    EXPECT_TRUE(log.Contains("sealed values from the damaged settings file"));
}

TEST_F(DeviceStorageTest, AFirstLaunchLosesNothing) {
    Platform platform = Open();
    // Missing files on a new device are not a loss, so nothing is reported and the account reads
    // as Absent, not Damaged.
    EXPECT_FALSE(platform.storage.AnythingLost());
    EXPECT_EQ(platform.keyring->Read().outcome, StoredOutcome::Absent);
}

}  // namespace
}  // namespace delvyn
