/*
 * Checks where the data folder is placed, how it is created and how a file in it is put aside.
 * Locate gets its environment through a lookup function, so those cases depend on a map and not on
 * the variables of the machine running them. Prepare and MoveAside work on real files in a
 * temporary folder, and their failures must show both in the result and in the log.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <map>

#include "platform/DataFolder.h"
#include "platform/io/LogCapture.h"
#include "platform/io/TempFolder.h"

namespace delvyn {
namespace {

namespace fs = std::filesystem;

// The lambda holds its own copy of the map, so it may outlive the argument. An unset variable
// gives nullopt and a variable set to nothing gives an empty string, two cases that Locate has to
// handle alike.
DataFolder::EnvLookup Environment(const std::map<std::string, std::string>& values) {
    return [values](const char* name) -> std::optional<std::string> {
        auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    };
}

TEST(DataFolderTest, OverrideThenXdgThenHome) {
    struct Case {
        std::string overrideDir;
        std::map<std::string, std::string> env;
        fs::path expected;
    };
    // An override is taken as it is, while the other sources get a delvyn folder added. A relative
    // or empty XDG_DATA_HOME is passed over in favour of HOME.
    const Case cases[] = {
        {"/tmp/mine", {{"XDG_DATA_HOME", "/x"}, {"HOME", "/home/p"}}, "/tmp/mine"},
        {"", {{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}}, "/x/data/delvyn"},
        {"", {{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/p"}}, "/home/p/.local/share/delvyn"},
        {"", {{"XDG_DATA_HOME", ""}, {"HOME", "/home/p"}}, "/home/p/.local/share/delvyn"},
        {"", {{"HOME", "/home/p"}}, "/home/p/.local/share/delvyn"},
    };
    for (const auto& c : cases) EXPECT_EQ(DataFolder::Locate(c.overrideDir, Environment(c.env)), c.expected);

    // A relative override is taken from the working folder.
    EXPECT_EQ(DataFolder::Locate("rel", Environment({})), fs::absolute("rel"));
    // Without HOME the password database still knows the home folder.
    auto fromPasswd = DataFolder::Locate("", Environment({}));
    ASSERT_TRUE(fromPasswd);
    EXPECT_EQ(fromPasswd->filename(), "delvyn");
}

TEST(DataFolderTest, PrepareCreatesMissingFoldersOwnerOnly) {
    test::TempFolder temp;
    const fs::path folder = temp / "a/b/delvyn";
    ASSERT_TRUE(DataFolder::Prepare(folder));
    // Each level that had to be made is checked, not just the last one, since a parent could
    // otherwise be left open to others.
    for (const fs::path& made : {temp / "a", temp / "a/b", folder}) {
        struct stat info {};
        ASSERT_EQ(stat(made.c_str(), &info), 0);
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    EXPECT_TRUE(DataFolder::Prepare(folder));  // already there

    test::LogCapture log;
    // A plain file is in the way twice: first as the folder itself, then as the parent of the
    // folder to be made.
    std::ofstream(temp / "file") << "x";
    EXPECT_FALSE(DataFolder::Prepare(temp / "file"));
    EXPECT_FALSE(DataFolder::Prepare(temp / "file/sub"));
    EXPECT_TRUE(log.Contains("Data folder"));
}

TEST(DataFolderTest, MoveAsideKeepsTheFileUnderADatedName) {
    test::TempFolder temp;
    std::ofstream(temp / "settings.db") << "old";
    // The time is 09:05:07.900, and the name ends in 090507Z: the milliseconds are dropped, not
    // rounded up to 08.
    const DateTime when = std::chrono::sys_days{std::chrono::year{2025} / 7 / 4} + std::chrono::hours{9} +
                          std::chrono::minutes{5} + std::chrono::seconds{7} + std::chrono::milliseconds{900};
    const fs::path aside = DataFolder::MoveAside(temp / "settings.db", "corrupt", when);
    EXPECT_EQ(aside, temp / "settings.db.corrupt-20250704T090507Z");
    EXPECT_FALSE(fs::exists(temp / "settings.db"));
    EXPECT_TRUE(fs::exists(aside));

    test::LogCapture log;
    // With nothing to move, the result is an empty path, which is how a caller tells failure from
    // success.
    EXPECT_EQ(DataFolder::MoveAside(temp / "absent", "corrupt", when), fs::path());
    EXPECT_TRUE(log.Contains("Could not move"));
}

}  // namespace
}  // namespace delvyn
