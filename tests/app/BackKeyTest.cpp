// The back key, from the front end or the automation console, closes the top popup of the whole
// game, and only that one.
#include "platform/AutomationConsole.h"
#include "shell/SettingsPopup.h"
#include "town/TownController.h"
#include "town/TownTestWorld.h"
#include "ui/PopupStack.h"

namespace delvyn::test {
namespace {

class BackKeyTest : public TownTest {
protected:
    std::string Back() { return world.Get<AutomationConsole>().HandleLine(R"({"cmd":"back"})"); }
    bool SettingsShown() { return world.Get<Scene>().Find("settingsPopup")->ActiveSelf(); }
};

TEST_F(BackKeyTest, TheBackKeyClosesTheTopPopupThenTheOneUnderIt) {
    SetUpPlayer();
    town.Setup();
    town.EnterTown();
    town.ShowPlaceholderPage("INN");
    world.Get<SettingsPopup>().OpenButton();
    EXPECT_EQ(Back(), R"({"ok":true})");
    EXPECT_FALSE(SettingsShown());
    EXPECT_TRUE(town.PlaceholderShown());
    Back();
    EXPECT_FALSE(town.PlaceholderShown());
    EXPECT_EQ(world.Get<PopupStack>().Size(), 0u);
    Back();  // nothing open: nothing happens
    EXPECT_TRUE(town.IsShown());
}

TEST_F(BackKeyTest, AnOpenPopupKeepsTheTownFromBeingTappedThroughIt) {
    SetUpPlayer();
    town.Setup();
    town.EnterTown();
    world.Get<SettingsPopup>().OpenButton();
    Advance(0.1);
    const std::string answer = world.Get<AutomationConsole>().HandleLine(R"({"cmd":"tap","path":"town/portalButton"})");
    EXPECT_NE(answer.find("covered"), std::string::npos) << answer;
}

}  // namespace
}  // namespace delvyn::test
