/*
 * Drives the game through the JSON lines an AutomationConsole accepts and reads its JSON answers
 * back. A GameApp on a memory platform supplies the world, and a small hand-built screen supplies
 * nodes to inspect and tap. A tap may only start a delayed sequence, so the test sends an advance
 * command before it looks for the effect. Bad commands must come back as answers with an error,
 * leaving the console running.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/GameApp.h"
#include "platform/AutomationConsole.h"
#include "platform/Scene.h"
#include "platform/Sequence.h"

namespace delvyn {
namespace {

using nlohmann::json;

class AutomationConsoleTest : public ::testing::Test {
protected:
    // Must stay declared before console: members are built in order, and that reference is taken
    // out of this app's world.
    GameApp app{MakeMemoryPlatform(7), AppOptions{}};
    AutomationConsole& console = app.GetWorld().Get<AutomationConsole>();

    // Goes through text in both directions, so an answer that is not valid JSON throws here and
    // fails the test.
    json Send(const json& command) { return json::parse(console.HandleLine(command.dump())); }
};

// A little screen of its own, so the console is tested apart from whichever screens the game shows:
// a button whose tap opens a panel half a second later.
struct DoorScreen : Behaviour {
    Node* panel = nullptr;
    explicit DoorScreen(Scene& scene) {
        Node& screen = scene.Root().AddChild("door");
        screen.SetSize(1080, 1920);
        screen.SetSorting(1000, 0);
        AttachTo(screen);
        Node& label = screen.AddChild("label");
        label.AddText("<color=#FFE400>Knock</color>");
        Node& button = screen.AddChild("openButton");
        button.SetSize(400, 160);
        button.AddButton([this] { StartSequence(Open()); });
        panel = &screen.AddChild("panel");
        // Starts hidden, so that advancing until it is active has something to wait for.
        panel->SetActive(false);
    }
    Sequence Open() {
        co_await Wait(0.5f);
        panel->SetActive(true);
    }
};

TEST_F(AutomationConsoleTest, TreeTapAndAdvanceDriveAScreen) {
    DoorScreen door(app.GetScene());
    json tree = Send({{"cmd", "tree"}, {"path", "door"}});
    ASSERT_TRUE(tree["ok"]) << tree;
    EXPECT_TRUE(tree["node"]["active"]);
    // A reference into tree, so tree has to outlive it. The indexes below follow the order of the
    // AddChild calls: label, openButton, panel.
    const json& children = tree["node"]["children"];
    ASSERT_EQ(children.size(), 3u);
    EXPECT_EQ(children[0]["text"], "Knock");
    EXPECT_EQ(children[0]["richText"], "<color=#FFE400>Knock</color>");
    EXPECT_EQ(children[1]["interactable"], true);
    EXPECT_FALSE(children[2]["active"]);

    ASSERT_TRUE(Send({{"cmd", "tap"}, {"path", "door/openButton"}})["ok"]);
    json reached = Send({{"cmd", "advance"}, {"until", "door/panel"}, {"limit", 5}});
    ASSERT_TRUE(reached["ok"]) << reached;
    // The half second is the Wait in Open, with 0.05 of slack. The limit of 5 only ends the wait
    // if the panel stays hidden.
    EXPECT_NEAR(reached["seconds"].get<double>(), 0.5, 0.05);
    EXPECT_TRUE(Send({{"cmd", "tree"}, {"path", "door/panel"}})["node"]["active"]);
}

TEST_F(AutomationConsoleTest, AdvanceUntilGivesUpAtItsLimit) {
    json answer = Send({{"cmd", "advance"}, {"until", "no/such/panel"}, {"limit", 2}});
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
        R"({"cmd":"tree","path":7})",
        R"({"cmd":"advance","seconds":"soon"})",
        R"({"cmd":"advance","until":"town","limit":-1})",
        R"({"cmd":"setting","key":"k","value":[1]})",
    };
    for (const char* line : lines) {
        json answer = json::parse(console.HandleLine(line));
        EXPECT_FALSE(answer["ok"]) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    // None of the bad lines may end the session; the quit command below does.
    EXPECT_FALSE(console.Finished());
    EXPECT_TRUE(Send({{"cmd", "quit"}})["ok"]);
    EXPECT_TRUE(console.Finished());
}

TEST_F(AutomationConsoleTest, StateListsWhatProvidersReport) {
    // The provider's name becomes the key under which its JSON appears in the state answer.
    console.AddStateProvider("run", [] { return json{{"state", 3}}; });
    json state = Send({{"cmd", "state"}});
    EXPECT_EQ(state["run"]["state"], 3);
}

}  // namespace
}  // namespace delvyn
