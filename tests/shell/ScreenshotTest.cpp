// Drives the real game binary through its automation console and renders screens through the
// offscreen driver: every picture that a shown image asks for must exist, and each screenshot
// must be a PNG of the canvas.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace delvyn {
namespace {

namespace fs = std::filesystem;

// Two ways to talk to the game share one scratch folder. Drive hands over a whole script at once
// and collects the answers afterwards, which suits tests that know every step beforehand. Session
// keeps the game running and swaps one line for one answer, for tests whose next tap depends on
// the run's state.
class ScreenshotTest : public testing::Test {
protected:
    // The folder name carries the process id, so test processes running side by side keep apart. A
    // process id can come round again, so leftovers are removed before the folder is made and the
    // game starts without an earlier run's data.
    void SetUp() override {
        folder = fs::temp_directory_path() / ("delvyn-shots-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs the game with these console lines and returns its answers.
    std::vector<nlohmann::json> Drive(const std::vector<nlohmann::json>& commands) {
        // The script goes through a file rather than a second pipe. The test then only has to
        // read, and the two processes can't block each other with full pipes.
        const fs::path input = folder / "commands.jsonl";
        {
            // The inner block closes the stream, which flushes it. Without that the shell could
            // open a file whose last lines are still in the buffer.
            std::ofstream out(input);
            for (const auto& command : commands) out << command.dump() << '\n';
            // The added quit line gets an answer too, so callers expect one answer more than they
            // sent commands.
            out << R"({"cmd":"quit"})" << '\n';
        }
        // The paths are quoted for the shell because a temporary or build folder may contain
        // spaces. Error output is dropped, so log lines can't show up among the answers.
        const std::string command = std::string("\"") + Binary().string() +
                                    "\" --headless --automation --seed 7 --data-dir \"" + (folder / "data").string() +
                                    "\" < \"" + input.string() + "\" 2>/dev/null";
        std::vector<nlohmann::json> answers;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return answers;
        std::string line;
        char buffer[4096];
        // One read takes at most 4095 characters, so a longer answer arrives in pieces. They are
        // joined until a newline ends the line; text left without a newline when the game exits is
        // not counted as an answer.
        while (fgets(buffer, sizeof buffer, pipe)) {
            line += buffer;
            if (line.empty() || line.back() != '\n') continue;
            // With exceptions off, a line that is not JSON becomes a discarded value and still
            // takes its place in the list, so the later answers keep their positions.
            answers.push_back(nlohmann::json::parse(line, nullptr, false));
            line.clear();
        }
        pclose(pipe);
        return answers;
    }

    // Starts the game and answers console lines one at a time, so a test can look at the run's
    // state before deciding its next step.
    class Session {
    public:
        // Builds two one-way pipes and forks. In each pair index 0 is the reading end and index 1
        // the writing end, so the game reads toGame[0] and writes fromGame[1] while the test holds
        // the other two.
        explicit Session(const fs::path& data, int seed = 7) {
            const std::string seedText = std::to_string(seed);
            int toGame[2], fromGame[2];
            // Leaves both streams null, and Send then answers with an empty object instead of
            // touching them.
            if (pipe(toGame) != 0 || pipe(fromGame) != 0) return;
            child = fork();
            if (child == 0) {
                dup2(toGame[0], 0);
                dup2(fromGame[1], 1);
                // The child must give up its copy of the writing end, or its own input would never
                // reach end of file after the test closes its side.
                close(toGame[1]);
                close(fromGame[0]);
                std::freopen("/dev/null", "w", stderr);
                const std::string binary = Binary().string();
                const std::string folder = data.string();
                // The argument list is variadic, so its end has to be a null of pointer type; a
                // plain 0 could be passed with the wrong width.
                execl(binary.c_str(), binary.c_str(), "--headless", "--automation", "--seed", seedText.c_str(),
                      "--data-dir", folder.c_str(), static_cast<char*>(nullptr));
                // Reached only when the program could not be started. _exit skips the stdio flush
                // and the exit handlers that the child inherited from the test process.
                _exit(127);
            }
            close(toGame[0]);
            // While the test held this writing end open, reading from a game that had died would
            // wait forever instead of reporting end of file.
            close(fromGame[1]);
            input = fdopen(toGame[1], "w");
            output = fdopen(fromGame[0], "r");
        }
        // The order matters: quit and the closed input tell the game to end, and only then is it
        // waited for, so no zombie is left behind. The check on child keeps waitpid from being
        // called with -1, which would wait for any child of the test process.
        ~Session() {
            if (input) {
                std::fputs("{\"cmd\":\"quit\"}\n", input);
                std::fclose(input);
            }
            if (output) std::fclose(output);
            if (child > 0) waitpid(child, nullptr, 0);
        }
        // Strictly one line out and one line back. Each command must be answered with exactly one
        // line, or every later answer would belong to the wrong command.
        nlohmann::json Send(const nlohmann::json& command) {
            if (!input || !output) return nlohmann::json::object();
            std::fputs((command.dump() + "\n").c_str(), input);
            // A stream on a pipe is fully buffered. Without the flush the command would stay here
            // while both sides wait for each other.
            std::fflush(input);
            std::string line;
            char buffer[4096];
            while (std::fgets(buffer, sizeof buffer, output)) {
                line += buffer;
                if (line.back() == '\n') break;
            }
            return nlohmann::json::parse(line, nullptr, false);
        }
        nlohmann::json Run() { return Send({{"cmd", "state"}})["run"]; }
        // The answer is not looked at, but Send still waits for it, so the next command goes out
        // only after the game has replied.
        void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }

    private:
        pid_t child = -1;
        FILE* input = nullptr;
        FILE* output = nullptr;
    };

    // DELVYN_BINARY_DIR has to be defined as a string when this file is compiled.
    static fs::path Binary() { return fs::path(DELVYN_BINARY_DIR) / "delvyn"; }

    // Reads only the first 24 bytes: width sits at offset 16 and height at 20, each with its
    // highest byte first. A width of 1080 is stored as 00 00 04 38, which gives 4 * 256 + 56. A
    // file that can't be opened or is shorter than 24 bytes puts the stream in a failed state, so
    // the result is false.
    static bool IsCanvasPng(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        const bool signature = header[0] == 0x89 && header[1] == 'P' && header[2] == 'N' && header[3] == 'G';
        const unsigned width = (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19];
        const unsigned height = (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23];
        return in && signature && width == 1080 && height == 1920;
    }

    // The guide has shown this device around already: nothing dims the run's screens.
    static void SeeTheWalkThroughs(Session& game) {
        for (const auto& [key, value] : std::vector<std::pair<const char*, int>>{{"FIRST_TIME_IN_TOWN_TUTORIAL", 2},
                                                                                 {"FIRST_TIME_BACK_TUTORIAL", 1},
                                                                                 {"FIRST_TIME_DUNGEON_TUTORIAL", 2},
                                                                                 {"FIRST_TIME_ENEMY", 1},
                                                                                 {"FIRST_TIME_LOOT", 1},
                                                                                 {"FIRST_TIME_REST", 1},
                                                                                 {"FIRST_TIME_COMPLETE", 1},
                                                                                 {"FIRST_TIME_LOOT_SCREEN", 1}}) {
            game.Send({{"cmd", "setting"}, {"key", key}, {"value", value}});
        }
    }

    // Only builds the command. The picture is written when the command is sent, to the same folder
    // where the test looks for it afterwards.
    nlohmann::json Shot(const std::string& name) const {
        return {{"cmd", "screenshot"}, {"path", (folder / (name + ".png")).string()}};
    }

    fs::path folder;
};

TEST_F(ScreenshotTest, ShellScreensRenderOffscreenWithEveryPictureTheyAskFor) {
    ASSERT_TRUE(fs::exists(Binary())) << "build the delvyn target first";
    const std::vector<nlohmann::json> commands = {
        {{"cmd", "advance"}, {"seconds", 3}},
        Shot("landing"),
        {{"cmd", "tap"}, {"path", "shell/topBar/settingsButton"}},  // out of view: refused or missed
        Shot("start"),
    };
    const auto answers = Drive(commands);
    // A game that stopped early or never started fails here, before the answers are indexed below.
    // Four commands and the quit line make five.
    ASSERT_EQ(answers.size(), commands.size() + 1);
    for (const char* name : {"landing", "start"}) {
        SCOPED_TRACE(name);
        // Answers keep the order of the commands: the landing shot is the second command, index 1,
        // and the start shot the fourth, index 3.
        const auto& answer = answers[std::string(name) == "landing" ? 1 : 3];
        ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
        EXPECT_EQ(answer["missingPictures"], nlohmann::json::array()) << answer.dump();
        EXPECT_EQ(answer["blankPictures"], nlohmann::json::array()) << answer.dump();
        EXPECT_TRUE(IsCanvasPng(folder / (std::string(name) + ".png")));
    }
}

// A run from the town to the loot screen with the seeded rolls: the fight, the deck-complete panel
// and the loot screen each show every picture they ask for.
TEST_F(ScreenshotTest, RunScreensRenderWithEveryPictureTheyAskFor) {
    ASSERT_TRUE(fs::exists(Binary())) << "build the delvyn target first";
    Session game(folder / "data");
    game.Advance(3);
    SeeTheWalkThroughs(game);
    // The answer is deliberately not asserted here; reaching the town on the next line is what
    // counts.
    game.Send({{"cmd", "tap"}, {"path", "confirmDialog/confirmButton"}});
    ASSERT_TRUE(game.Send({{"cmd", "advance"}, {"until", "town"}, {"limit", 60}}).value("ok", false));
    game.Advance(4);
    ASSERT_TRUE(game.Send({{"cmd", "startZone"}, {"zoneID", 1}}).value("ok", false));

    constexpr int CHOOSING = 4, DEFEATED = 5, DECK_COMPLETE = 6;
    std::vector<std::string> shots;
    // An ASSERT inside a lambda leaves only the lambda, so the test runs on after a refused
    // screenshot. The name is added last, which means the list compared at the end holds only
    // shots that were answered with ok.
    auto shoot = [&](const std::string& name) {
        SCOPED_TRACE(name);
        const auto answer = game.Send(Shot(name));
        ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
        EXPECT_EQ(answer["missingPictures"], nlohmann::json::array()) << answer.dump();
        EXPECT_EQ(answer["blankPictures"], nlohmann::json::array()) << answer.dump();
        EXPECT_TRUE(IsCanvasPng(folder / (name + ".png")));
        shots.push_back(name);
    };
    // At half a second a step this covers at most 200 game seconds, so a run that gets stuck ends
    // the loop instead of hanging the test.
    for (int step = 0; step < 400; ++step) {
        const nlohmann::json run = game.Run();
        const int state = run.value("state", -1);
        ASSERT_NE(state, DEFEATED) << "the seeded hero should clear the first zone";
        if (state == DECK_COMPLETE) break;
        // The empty list makes this a single shot, taken the first time a fight has reached round
        // 1 or later.
        if (run["fight"].value("round", 0) > 0 && shots.empty()) shoot("fight");
        // The state alone is not enough: the tap waits until the run reports its controls as
        // enabled.
        if (state == CHOOSING && run.value("controlsEnabled", false)) {
            game.Send({{"cmd", "tap"}, {"path", "dungeon/choiceButtons/continueButton"}});
        }
        game.Advance(0.5);
    }
    // Separates a finished deck from a loop that merely used up its steps.
    ASSERT_EQ(game.Run().value("state", -1), DECK_COMPLETE);
    ASSERT_TRUE(game.Send({{"cmd", "advance"}, {"until", "dungeon/dungeonComplete"}, {"limit", 10}}).value("ok", false));
    game.Advance(2.5);
    shoot("deck_complete");
    ASSERT_TRUE(
        game.Send({{"cmd", "tap"}, {"path", "dungeon/dungeonComplete/buttonStrip/leaveButton"}}).value("ok", false));
    // Waits up to 30 game seconds, 60 steps of a half, and stops as soon as the loot screen
    // reports itself shown.
    for (int step = 0; step < 60 && !game.Run()["lootScreen"].value("shown", false); ++step) game.Advance(0.5);
    ASSERT_TRUE(game.Run()["lootScreen"].value("shown", false));
    game.Advance(2.5);
    shoot("loot_screen");
    // Proves that the fight was seen at all, since that shot depends on a round being caught while
    // stepping.
    EXPECT_EQ(shots, (std::vector<std::string>{"fight", "deck_complete", "loot_screen"}));
}

// Seed 21 lands a critical blow in zone 1 (the day's first advertisement reward is drawn from the
// same rolls before the run): its mark is a real picture that bursts and fades, so no blank
// rectangle is left over the enemy.
TEST_F(ScreenshotTest, ACriticalHitLeavesNoBlankPictureOnTheCard) {
    ASSERT_TRUE(fs::exists(Binary())) << "build the delvyn target first";
    Session game(folder / "data", 21);
    game.Advance(3);
    SeeTheWalkThroughs(game);
    game.Send({{"cmd", "tap"}, {"path", "confirmDialog/confirmButton"}});
    ASSERT_TRUE(game.Send({{"cmd", "advance"}, {"until", "town"}, {"limit", 60}}).value("ok", false));
    game.Advance(4);
    ASSERT_TRUE(game.Send({{"cmd", "startZone"}, {"zoneID", 1}}).value("ok", false));

    // Looks two levels below the deck, at the cards and then at their parts, which is why the tree
    // is asked for with depth 2. The explicit return type lets the same lambda give back a node
    // or, when no active mark is found, a JSON null that the loop below tests for.
    auto shownCritMark = [&]() -> nlohmann::json {
        const nlohmann::json deck = game.Send({{"cmd", "tree"}, {"path", "dungeon/deck"}, {"depth", 2}});
        for (const auto& card : deck["node"].value("children", nlohmann::json::array())) {
            for (const auto& part : card.value("children", nlohmann::json::array())) {
                if (part.value("name", "") == "critMark" && part.value("active", false)) return part;
            }
        }
        return nullptr;
    };
    nlohmann::json mark;
    // Steps of a tenth of a second make it hard to step over a mark that fades; 600 of them limit
    // the search to 60 game seconds.
    for (int step = 0; step < 600 && mark.is_null(); ++step) {
        const nlohmann::json run = game.Run();
        if (run.value("state", -1) == 5 || run.value("state", -1) == 6) break;  // fell, or the deck ended
        if (run.value("state", -1) == 4 && run.value("controlsEnabled", false)) {
            game.Send({{"cmd", "tap"}, {"path", "dungeon/choiceButtons/continueButton"}});
        }
        game.Advance(0.1);
        mark = shownCritMark();
    }
    ASSERT_FALSE(mark.is_null()) << "seed 21 should land a critical blow in zone 1";
    // The name of the sprite must be filled in: an image without one is what would show as a blank
    // rectangle.
    EXPECT_FALSE(mark.value("sprite", "").empty()) << mark.dump();
    // The first pass shoots at the moment the mark was found, the second two game seconds later.
    // Both write crit.png, so the second picture replaces the first.
    for (double wait : {0.0, 2.0}) {
        SCOPED_TRACE(wait);
        game.Advance(wait);
        const auto answer = game.Send(Shot("crit"));
        ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
        EXPECT_EQ(answer["blankPictures"], nlohmann::json::array()) << answer.dump();
    }
}

// Covers a path with another ending and a command with no path at all. The fallback for ok is true
// here, so an answer that says nothing about success counts as a failure of the test.
TEST_F(ScreenshotTest, TheConsoleRefusesAPathThatIsNotAPng) {
    ASSERT_TRUE(fs::exists(Binary())) << "build the delvyn target first";
    const auto answers = Drive(
        {{{"cmd", "screenshot"}, {"path", (folder / "notes.txt").string()}}, {{"cmd", "screenshot"}}});
    // Two commands and the added quit line.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers[0].value("ok", true));
    EXPECT_FALSE(answers[1].value("ok", true));
    EXPECT_FALSE(fs::exists(folder / "notes.txt"));
}

}  // namespace
}  // namespace delvyn
