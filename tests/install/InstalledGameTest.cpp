// Installs the build into a fresh prefix, moves the tree elsewhere, and plays the installed game
// headless from there through its automation console: it must reach the town with its art, sound
// clips and fonts, all read from the moved tree. Where the system allows a private mount namespace
// (unshare), the source and build folders are hidden behind empty folders while the game runs.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/io/TempFolder.h"

namespace delvyn {
namespace {

namespace fs = std::filesystem;

std::string Quoted(const fs::path& path) { return "'" + path.string() + "'"; }

int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ReadText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool IsUnder(const fs::path& path, const fs::path& folder) {
    const auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
    return end == folder.end();
}

class InstalledGameTest : public testing::Test {
protected:
    static fs::path Source() { return fs::canonical(DELVYN_SOURCE_DIR); }
    static fs::path Build() { return fs::canonical(DELVYN_BINARY_DIR); }

    // A shell line that hides the source and build folders and then runs `command`, or `command`
    // as it is where no private mount namespace can be had.
    std::string OutOfReach(const std::string& command) {
        fs::create_directories(temp / "probe");
        if (Shell("unshare -rm mount -t tmpfs none " + Quoted(temp / "probe") + " >/dev/null 2>&1") != 0) {
            std::fprintf(stderr, "note: no private mount namespace here; the source tree stays visible\n");
            return command;
        }
        std::string hide = "mount -t tmpfs none " + Quoted(Source());
        if (!IsUnder(Build(), Source())) hide += " && mount -t tmpfs none " + Quoted(Build());
        hide += " && test ! -e " + Quoted(Source() / "CMakeLists.txt");
        std::string inner = hide + " && " + command;
        std::string escaped;
        for (char c : inner) escaped += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return "unshare -rm sh -c '" + escaped + "'";
    }

    // Plays the game at `binary` from the folder `cwd` with these console lines; its answers.
    std::vector<nlohmann::json> Play(const fs::path& binary, const std::vector<nlohmann::json>& commands) {
        const fs::path input = temp / "commands.jsonl";
        {
            std::ofstream out(input);
            for (const auto& command : commands) out << command.dump() << '\n';
            out << R"({"cmd":"quit"})" << '\n';
        }
        const std::string game = "cd " + Quoted(temp.Path()) + " && " + Quoted(binary) +
                                 " --headless --automation --seed 7 --data-dir " + Quoted(temp / "player") + " < " +
                                 Quoted(input) + " > " + Quoted(temp / "answers.jsonl") + " 2> " +
                                 Quoted(temp / "game.log");
        EXPECT_EQ(Shell(OutOfReach(game)), 0) << ReadText(temp / "game.log");
        std::vector<nlohmann::json> answers;
        std::istringstream lines(ReadText(temp / "answers.jsonl"));
        for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line, nullptr, false));
        return answers;
    }

    test::TempFolder temp;
};

TEST_F(InstalledGameTest, TheInstalledGameReachesTheTownWithArtSoundAndFontsFromItsOwnTree) {
    const fs::path prefix = temp / "prefix";
    ASSERT_EQ(Shell(std::string("'") + DELVYN_CMAKE_COMMAND + "' --install " + Quoted(Build()) + " --prefix " +
                    Quoted(prefix) + " > " + Quoted(temp / "install.log") + " 2>&1"),
              0)
        << ReadText(temp / "install.log");
    // An install tree works wherever it is moved to.
    const fs::path moved = temp / "elsewhere";
    fs::rename(prefix, moved);
    const fs::path data = moved / "share/delvyn";
    for (const char* file : {"bin/delvyn", "bin/delvyn-server", "share/applications/delvyn.desktop",
                             "share/icons/hicolor/256x256/apps/delvyn.png", "share/delvyn/data-version.txt",
                             "share/delvyn/content/content.json", "share/delvyn/art/manifest.json",
                             "share/delvyn/art/icons.json", "share/delvyn/audio/index.json",
                             "share/delvyn/fonts/DejaVuSans-Bold.ttf", "share/delvyn/fonts/DejaVuSansCondensed-Bold.ttf",
                             "share/delvyn/online/settings.json", "share/delvyn/server/settings.json"}) {
        EXPECT_TRUE(fs::is_regular_file(moved / file)) << file;
    }
    EXPECT_LT(fs::file_size(data / "art/icons.json"), 1'000'000u) << "only the icons the manifest uses";

    const auto answers = Play(moved / "bin/delvyn", {
                                                        {{"cmd", "advance"}, {"seconds", 3}},
                                                        {{"cmd", "tap"}, {"path", "confirmDialog/confirmButton"}},
                                                        {{"cmd", "advance"}, {"until", "town"}, {"limit", 60}},
                                                        {{"cmd", "advance"}, {"seconds", 4}},
                                                        {{"cmd", "state"}},
                                                        {{"cmd", "screenshot"}, {"path", (temp / "town.png").string()}},
                                                    });
    const std::string log = ReadText(temp / "game.log");
    ASSERT_EQ(answers.size(), 7u) << log;
    EXPECT_TRUE(answers[2].value("ok", false)) << answers[2].dump() << "\n" << log;

    const nlohmann::json& state = answers[4];
    EXPECT_EQ(state.value("dataFolder", ""), fs::canonical(data).string());
    const std::string music = state["shell"].value("music", "");
    EXPECT_EQ(music.rfind("town_music", 0), 0u) << "the town's song plays: " << music;

    const nlohmann::json& shot = answers[5];
    ASSERT_TRUE(shot.value("ok", false)) << shot.dump() << "\n" << log;
    EXPECT_EQ(shot["missingPictures"], nlohmann::json::array());
    EXPECT_EQ(shot["missingIcons"], nlohmann::json::array());
    EXPECT_EQ(shot["missingFonts"], nlohmann::json::array());
    EXPECT_GT(fs::file_size(temp / "town.png"), 10'000u);

    // Nothing the game said points into the source or build folders.
    EXPECT_EQ(log.find(Source().string()), std::string::npos) << log;
    EXPECT_EQ(log.find(Build().string()), std::string::npos) << log;

    // A --data folder that holds no game data is refused with a sentence.
    const std::string refused = Quoted(moved / "bin/delvyn") + " --headless --data " + Quoted(temp.Path()) + " 2> " +
                                Quoted(temp / "refused.log");
    EXPECT_EQ(Shell(refused), 1);
    EXPECT_NE(ReadText(temp / "refused.log").find("is not a Delvyn data folder"), std::string::npos);
}

}  // namespace
}  // namespace delvyn
