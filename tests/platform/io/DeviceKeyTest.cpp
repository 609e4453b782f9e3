/*
 * Checks how the device key file is created, loaded again and handled when something is wrong with
 * it. LoadOrCreate is the one entry point for all of this, so each test first puts the folder into
 * some state and then looks at both the returned key and what is on disk. A wrong mode is
 * repaired, a wrong length leads to a new key, and a symbolic link yields no key at all.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "platform/desktop/DeviceKey.h"
#include "platform/headless/ManualClock.h"
#include "platform/io/LogCapture.h"
#include "platform/io/TempFolder.h"

namespace delvyn {
namespace {

namespace fs = std::filesystem;

// The mask drops the file type bits, leaving the nine permission bits. If stat fails, the zeroed
// struct makes the result 0.
mode_t Permissions(const fs::path& file) {
    struct stat info {};
    EXPECT_EQ(stat(file.c_str(), &info), 0);
    return info.st_mode & 0777;
}

bool SameKey(const DeviceKey& a, const DeviceKey& b) { return std::memcmp(a.Bytes(), b.Bytes(), DeviceKey::SIZE) == 0; }

// The clock is never advanced here, so a file that is moved aside gets a name known beforehand.
class DeviceKeyTest : public ::testing::Test {
protected:
    fs::path KeyFile() const { return folder / DeviceKey::FILE_NAME; }

    test::TempFolder folder;
    ManualClock clock;
    test::LogCapture log;
};

TEST_F(DeviceKeyTest, CreatedOnceOwnerOnlyAndReadBackTheSame) {
    auto created = DeviceKey::LoadOrCreate(folder.Path(), clock);
    ASSERT_TRUE(created);
    EXPECT_EQ(Permissions(KeyFile()), 0600u);
    EXPECT_EQ(fs::file_size(KeyFile()), DeviceKey::SIZE);
    auto loaded = DeviceKey::LoadOrCreate(folder.Path(), clock);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(SameKey(*created, *loaded));
    // A freshly generated key must differ, which shows that the match above does not come from a
    // constant key.
    EXPECT_FALSE(SameKey(*created, *DeviceKey::Generate()));
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
}

TEST_F(DeviceKeyTest, WiderPermissionsAreTightenedAndLogged) {
    auto created = DeviceKey::LoadOrCreate(folder.Path(), clock);
    ASSERT_TRUE(created);
    ASSERT_EQ(chmod(KeyFile().c_str(), 0644), 0);
    auto loaded = DeviceKey::LoadOrCreate(folder.Path(), clock);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(SameKey(*created, *loaded));
    EXPECT_EQ(Permissions(KeyFile()), 0600u);
    EXPECT_TRUE(log.Contains("device key file could be read by others"));
}

TEST_F(DeviceKeyTest, SymbolicLinkIsRefused) {
    const fs::path elsewhere = folder / "elsewhere.key";
    // The target has the right length for a key, so its size cannot be the reason for the refusal.
    std::ofstream(elsewhere) << std::string(DeviceKey::SIZE, 'k');
    fs::create_symlink(elsewhere, KeyFile());
    EXPECT_FALSE(DeviceKey::LoadOrCreate(folder.Path(), clock));
    EXPECT_TRUE(log.Contains("device key"));
    // The link must still be there: it is neither replaced nor moved aside as a damaged key would
    // be.
    EXPECT_TRUE(fs::is_symlink(KeyFile()));
}

TEST_F(DeviceKeyTest, DamagedKeyIsMovedAsideAndReplaced) {
    std::ofstream(KeyFile()) << "short";
    // Setting the mode by hand leaves the length as the only thing wrong with the file.
    ASSERT_EQ(chmod(KeyFile().c_str(), 0600), 0);
    auto key = DeviceKey::LoadOrCreate(folder.Path(), clock);
    ASSERT_TRUE(key);
    EXPECT_EQ(fs::file_size(KeyFile()), DeviceKey::SIZE);
    const fs::path aside = folder / "device.key.invalid-20240101T120000Z";
    ASSERT_TRUE(fs::exists(aside));
    // Five bytes is the length of the word written above, so the old content was kept and not
    // overwritten.
    EXPECT_EQ(fs::file_size(aside), 5u);
    EXPECT_TRUE(log.Contains("values sealed with it are lost"));
}

}  // namespace
}  // namespace delvyn
