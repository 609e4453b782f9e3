#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/AutomationConsole.h"
#include "app/GameApp.h"
#include "platform/Scene.h"

namespace delvyn {
namespace {

using nlohmann::json;

class AutomationConsoleTest : public ::testing::Test {
protected:
    GameApp app{MakeMemoryPlatform(7), AppOptions{}};
    AutomationConsole& console = app.GetWorld().Get<AutomationConsole>();

    json Send(const json& command) { return json::parse(console.HandleLine(command.dump())); }
};

TEST_F(AutomationConsoleTest, TreeTapAndAdvanceDriveThePlaceholderScreens) {
    json tree = Send({{"cmd", "tree"}, {"path", "placeholder/landing"}});
    ASSERT_TRUE(tree["ok"]) << tree;
    EXPECT_TRUE(tree["node"]["active"]);
    bool sawStart = false;
    for (const auto& child : tree["node"]["children"]) {
        if (child["name"] == "startButton") sawStart = child["interactable"] == true;
    }
    EXPECT_TRUE(sawStart);

    ASSERT_TRUE(Send({{"cmd", "tap"}, {"path", "placeholder/landing/startButton"}})["ok"]);
    EXPECT_EQ(Send({{"cmd", "tree"}, {"path", "placeholder/landing/statusText"}})["node"]["text"], "Logging in...");

    json reached = Send({{"cmd", "advance"}, {"until", "placeholder/town"}, {"limit", 5}});
    ASSERT_TRUE(reached["ok"]) << reached;
    EXPECT_NEAR(reached["seconds"].get<double>(), 0.5, 0.05);
    EXPECT_FALSE(Send({{"cmd", "tree"}, {"path", "placeholder/landing"}})["node"]["active"]);
}

TEST_F(AutomationConsoleTest, AdvanceUntilGivesUpAtItsLimit) {
    json answer = Send({{"cmd", "advance"}, {"until", "placeholder/town"}, {"limit", 2}});
    EXPECT_FALSE(answer["ok"]);
    EXPECT_NE(answer["error"].get<std::string>().find("did not become active"), std::string::npos);
}

TEST_F(AutomationConsoleTest, SettingsCanBeWrittenAndRead) {
    ASSERT_TRUE(Send({{"cmd", "setting"}, {"key", "playerID"}, {"value", 42}})["ok"]);
    EXPECT_EQ(Send({{"cmd", "setting"}, {"key", "playerID"}})["int"], 42);
    EXPECT_TRUE(Send({{"cmd", "setting"}, {"key", "missing"}})["value"].is_null());
}

TEST_F(AutomationConsoleTest, BadInputIsAnsweredWithAnErrorNeverACrash) {
    const char* lines[] = {
        "not json",
        "[1,2]",
        R"({"cmd":5})",
        R"({"cmd":"fly"})",
        R"({"cmd":"tap","path":"no/such/node"})",
        R"({"cmd":"tap","path":"placeholder/landing/title"})",
        R"({"cmd":"tap","path":"placeholder/town/backButton"})",
        R"({"cmd":"tree","path":7})",
        R"({"cmd":"advance","seconds":"soon"})",
        R"({"cmd":"advance","until":"placeholder/town","limit":-1})",
        R"({"cmd":"setting","key":"k","value":[1]})",
    };
    for (const char* line : lines) {
        json answer = json::parse(console.HandleLine(line));
        EXPECT_FALSE(answer["ok"]) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    EXPECT_FALSE(console.Finished());
    EXPECT_TRUE(Send({{"cmd", "quit"}})["ok"]);
    EXPECT_TRUE(console.Finished());
}

TEST_F(AutomationConsoleTest, StateListsWhatProvidersReport) {
    console.AddStateProvider("run", [] { return json{{"state", 3}}; });
    json state = Send({{"cmd", "state"}});
    EXPECT_EQ(state["run"]["state"], 3);
}

}  // namespace
}  // namespace delvyn
