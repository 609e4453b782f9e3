// The shopkeepers through the automation console, as a player from outside would see them: a new
// account opens Zuvaz's shop, the greeting balloon shows Zuvaz's introduction at the shop's anchor
// and closes on its own; the settings popup's help button shows the version and opens the links.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "app/GameApp.h"
#include "app/Platform.h"
#include "online/OnlineSettings.h"
#include "platform/AutomationConsole.h"
#include "platform/headless/RecordingWebOpener.h"
#include "shell/SettingsPopup.h"
#include "tutorial/DialogueLines.h"
#include "support/WalkThroughsSeen.h"

namespace delvyn::test {
namespace {

using nlohmann::json;

constexpr const char* SHOP = "shell/slideOut/content/potionShop";

class DialogueEndToEndTest : public testing::Test {
protected:
    DialogueEndToEndTest()
        : app(WithWalkThroughsSeen(MakeMemoryPlatform(7)), AppOptions{}),
          console(app.GetWorld().Get<AutomationConsole>()) {}

    // Sends one command as text and parses the reply. A reply without ok set to true is recorded
    // as a failure with both sides printed, but the test runs on; the bool helpers below hand ok
    // back so that a caller can stop with ASSERT_TRUE.
    json Send(const json& command) {
        json answer = json::parse(console.HandleLine(command.dump()));
        EXPECT_TRUE(answer.value("ok", false)) << command.dump() << " -> " << answer.dump();
        return answer;
    }
    bool Tap(const std::string& path) { return Send({{"cmd", "tap"}, {"path", path}}).value("ok", false); }
    bool AdvanceUntil(const std::string& path, double limit = 30.0) {
        return Send({{"cmd", "advance"}, {"until", path}, {"limit", limit}}).value("ok", false);
    }
    void Advance(double seconds) { Send({{"cmd", "advance"}, {"seconds", seconds}}); }
    json Dialogue() { return Send({{"cmd", "state"}})["dialogue"]; }
    // Has to return void, because the ASSERT_ macros leave the function with a bare return. The
    // final 3 s give the arrival in town time to finish before a test looks at balloons or taps a
    // button.
    void IntoTown() {
        ASSERT_TRUE(AdvanceUntil("confirmDialog"));
        ASSERT_TRUE(Tap("confirmDialog/confirmButton"));
        ASSERT_TRUE(AdvanceUntil("town"));
        Advance(3.0);
    }

    // Stands before console because members are built in declaration order and console is fetched
    // from this app's world.
    GameApp app;
    AutomationConsole& console;
};

TEST_F(DialogueEndToEndTest, ZuvazGreetsANewPlayerInTheBalloonAndTheBalloonCloses) {
    IntoTown();
    EXPECT_TRUE(Dialogue()["balloons"].empty()) << "nobody speaks in the town square";

    ASSERT_TRUE(Tap("town/potionShopButton"));
    ASSERT_TRUE(AdvanceUntil(std::string(SHOP) + "/listView"));
    Advance(1.0);
    const json balloons = Dialogue()["balloons"];
    ASSERT_EQ(balloons.size(), 1u) << balloons.dump();
    EXPECT_EQ(balloons[0]["anchor"], std::string(SHOP) + "/balloonAnchor");
    EXPECT_EQ(balloons[0]["state"], "open");
    EXPECT_EQ(balloons[0]["text"], DialogueLines::Authored().potionShopNotTravelGreetings[0]);
    // The greeting lasts 5.5 s from its cue. If the cue falls as the list appears, the 1.0 s wait
    // leaves about 4.5 s; the bounds allow for a cue somewhat earlier or later.
    const double left = balloons[0]["timeLeft"];
    EXPECT_GT(left, 4.0);
    EXPECT_LE(left, 5.5);
    // The state answer reports the balloon's words; this one reads the text node in the scene, so
    // the words must have reached the node too.
    const json node = Send({{"cmd", "tree"}, {"path", std::string(SHOP) + "/balloonAnchor/balloon/text"}, {"depth", 0}});
    EXPECT_EQ(node["node"]["text"], DialogueLines::Authored().potionShopNotTravelGreetings[0]);

    Advance(left + 0.6);
    EXPECT_TRUE(Dialogue()["balloons"].empty()) << Dialogue().dump();
}

TEST_F(DialogueEndToEndTest, TheHelpPageShowsTheVersionAndOpensTheTwoLinks) {
    IntoTown();
    World& world = app.GetWorld();
    world.Get<SettingsPopup>().OpenButton();
    Advance(0.1);
    ASSERT_TRUE(Tap("settingsPopup/window/helpButton"));
    Advance(0.1);
    json dialogue = Dialogue();
    EXPECT_TRUE(dialogue["helpOpen"].get<bool>());
    EXPECT_EQ(dialogue["helpVersion"], std::string("Version ") + DELVYN_APP_VERSION);

    const OnlineSettings& links = world.Get<OnlineSettings>();
    // Checked first, since empty addresses would make the comparison below meaningless.
    ASSERT_FALSE(links.termsOfUseUrl.empty());
    ASSERT_FALSE(links.privacyPolicyUrl.empty());
    ASSERT_TRUE(Tap("helpPopup/window/termsButton"));
    ASSERT_TRUE(Tap("helpPopup/window/privacyButton"));
    // A cast to a reference throws std::bad_cast if the platform carries another opener, so the
    // test cannot go on with the wrong kind.
    auto& web = dynamic_cast<RecordingWebOpener&>(world.Get<WebOpener>());
    EXPECT_EQ(web.Opened(), (std::vector<std::string>{links.termsOfUseUrl, links.privacyPolicyUrl}));

    ASSERT_TRUE(Tap("helpPopup/window/exitButton"));
    Advance(0.1);
    EXPECT_FALSE(Dialogue()["helpOpen"].get<bool>());
    EXPECT_TRUE(world.Get<SettingsPopup>().IsOpen()) << "the settings stay open beneath";
}

}  // namespace
}  // namespace delvyn::test
