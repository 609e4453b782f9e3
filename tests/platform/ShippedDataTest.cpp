#include <gtest/gtest.h>

#include <fstream>

#include "platform/ShippedData.h"
#include "platform/io/TempFolder.h"

namespace delvyn {
namespace {

namespace fs = std::filesystem;

// Makes `folder` a data folder (its marker file).
void MakeDataFolder(const fs::path& folder) {
    fs::create_directories(folder);
    std::ofstream(folder / ShippedData::MARKER) << "1.0.0\n";
}

TEST(ShippedDataTest, CandidatesGoFromBesideTheProgramUpTwoFolders) {
    EXPECT_EQ(ShippedData::Candidates("/opt/delvyn/bin"),
              (std::vector<fs::path>{"/opt/delvyn/bin/share/delvyn", "/opt/delvyn/share/delvyn", "/opt/share/delvyn"}));
    EXPECT_EQ(ShippedData::Candidates("/opt/delvyn/bin/"), ShippedData::Candidates("/opt/delvyn/bin"));
    EXPECT_EQ(ShippedData::Candidates("/bin"), (std::vector<fs::path>{"/bin/share/delvyn", "/share/delvyn"}));
    EXPECT_EQ(ShippedData::Candidates("/"), (std::vector<fs::path>{"/share/delvyn"}));
}

// The build folder's programs, an install's bin/ and a tool two folders down all find the nearest
// data folder; a folder without the marker does not count.
TEST(ShippedDataTest, LocateFindsTheNearestFolderWithTheMarker) {
    test::TempFolder temp;
    const fs::path build = temp / "build";
    MakeDataFolder(build / "share/delvyn");
    MakeDataFolder(temp / "prefix/share/delvyn");
    fs::create_directories(temp / "prefix/bin/share/delvyn");  // no marker: not a data folder
    MakeDataFolder(temp / "near/share/delvyn");
    MakeDataFolder(temp / "near/bin/share/delvyn");
    struct Case {
        fs::path executableFolder;
        fs::path expected;
    };
    const Case cases[] = {
        {build, build / "share/delvyn"},
        {build / "tests", build / "share/delvyn"},
        {build / "tools/delvyn-sim", build / "share/delvyn"},
        {temp / "prefix/bin", temp / "prefix/share/delvyn"},
        {temp / "near/bin", temp / "near/bin/share/delvyn"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(ShippedData::Locate("", c.executableFolder, error), c.expected) << c.executableFolder << ": " << error;
    }

    std::string error;
    EXPECT_FALSE(ShippedData::Locate("", build / "a/b/c", error));
    EXPECT_NE(error.find((build / "a/b/c/share/delvyn").string()), std::string::npos) << error;
    EXPECT_NE(error.find((build / "a/share/delvyn").string()), std::string::npos) << error;
    EXPECT_NE(error.find("--data DIR"), std::string::npos) << error;
}

TEST(ShippedDataTest, AnOverrideMustBeADataFolder) {
    test::TempFolder temp;
    MakeDataFolder(temp / "mine");
    MakeDataFolder(temp / "bin/share/delvyn");
    std::string error;
    EXPECT_EQ(ShippedData::Locate((temp / "mine/").string(), temp / "bin", error), temp / "mine");

    fs::create_directories(temp / "empty");
    fs::create_directories(temp / "odd" / ShippedData::MARKER);  // a folder by the marker's name
    for (const fs::path& bad : {temp / "empty", temp / "odd", temp / "absent"}) {
        error.clear();
        EXPECT_FALSE(ShippedData::Locate(bad.string(), temp / "bin", error)) << bad;
        EXPECT_NE(error.find("--data " + bad.string() + " is not a Delvyn data folder"), std::string::npos) << error;
    }
}

// Puts the process back on the folder beside the test program, whatever the test did.
struct BackBesideTheProgram {
    ~BackBesideTheProgram() {
        std::string error;
        ShippedData::Choose("", error);
    }
};

// The test program's own data folder is the build's staged one; Choose moves the whole process
// to another and back.
TEST(ShippedDataTest, ChooseSettlesTheProcessFolder) {
    BackBesideTheProgram restore;
    const fs::path staged = ShippedData::Folder();
    EXPECT_TRUE(ShippedData::IsDataFolder(staged)) << staged;
    EXPECT_EQ(staged, ShippedData::ExecutableFolder().parent_path() / "share/delvyn");

    test::TempFolder temp;
    MakeDataFolder(temp / "data");
    std::string error;
    ASSERT_TRUE(ShippedData::Choose((temp / "data").string(), error)) << error;
    EXPECT_EQ(ShippedData::Path("content/content.json"), (temp / "data/content/content.json").string());
    EXPECT_FALSE(ShippedData::Choose((temp / "nothing").string(), error));
    EXPECT_EQ(ShippedData::Folder(), temp / "data");  // a refused choice changes nothing

    ASSERT_TRUE(ShippedData::Choose("", error)) << error;
    EXPECT_EQ(ShippedData::Folder(), staged);
}

}  // namespace
}  // namespace delvyn
