// Drives the real game binary through its automation console and renders screens through the
// offscreen driver: every picture that a shown image asks for must exist, and each screenshot
// must be a PNG of the canvas.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace delvyn {
namespace {

namespace fs = std::filesystem;

class ScreenshotTest : public testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("delvyn-shots-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Runs the game with these console lines and returns its answers.
    std::vector<nlohmann::json> Drive(const std::vector<nlohmann::json>& commands) {
        const fs::path input = folder / "commands.jsonl";
        {
            std::ofstream out(input);
            for (const auto& command : commands) out << command.dump() << '\n';
            out << R"({"cmd":"quit"})" << '\n';
        }
        const std::string command = std::string("\"") + Binary().string() + "\" --headless --automation --seed 7 --data-dir \"" +
                                    (folder / "data").string() + "\" < \"" + input.string() + "\" 2>/dev/null";
        std::vector<nlohmann::json> answers;
        FILE* pipe = popen(command.c_str(), "r");
        if (!pipe) return answers;
        std::string line;
        char buffer[4096];
        while (fgets(buffer, sizeof buffer, pipe)) {
            line += buffer;
            if (line.empty() || line.back() != '\n') continue;
            answers.push_back(nlohmann::json::parse(line, nullptr, false));
            line.clear();
        }
        pclose(pipe);
        return answers;
    }

    static fs::path Binary() { return fs::path(DELVYN_BINARY_DIR) / "delvyn"; }

    static bool IsCanvasPng(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        unsigned char header[24] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        const bool signature = header[0] == 0x89 && header[1] == 'P' && header[2] == 'N' && header[3] == 'G';
        const unsigned width = (header[16] << 24) | (header[17] << 16) | (header[18] << 8) | header[19];
        const unsigned height = (header[20] << 24) | (header[21] << 16) | (header[22] << 8) | header[23];
        return in && signature && width == 1080 && height == 1920;
    }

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
    ASSERT_EQ(answers.size(), commands.size() + 1);
    for (const char* name : {"landing", "start"}) {
        SCOPED_TRACE(name);
        const auto& answer = answers[std::string(name) == "landing" ? 1 : 3];
        ASSERT_TRUE(answer.value("ok", false)) << answer.dump();
        EXPECT_EQ(answer["missingPictures"], nlohmann::json::array()) << answer.dump();
        EXPECT_TRUE(IsCanvasPng(folder / (std::string(name) + ".png")));
    }
}

TEST_F(ScreenshotTest, TheConsoleRefusesAPathThatIsNotAPng) {
    ASSERT_TRUE(fs::exists(Binary())) << "build the delvyn target first";
    const auto answers = Drive({{{"cmd", "screenshot"}, {"path", (folder / "notes.txt").string()}},
                                {{"cmd", "screenshot"}}});
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FALSE(answers[0].value("ok", true));
    EXPECT_FALSE(answers[1].value("ok", true));
    EXPECT_FALSE(fs::exists(folder / "notes.txt"));
}

}  // namespace
}  // namespace delvyn
