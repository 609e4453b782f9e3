// The back key, from the front end or the automation console, closes the top popup of the whole
// game, and only that one.
#include "online/ForcedUpdatePopupController.h"
#include "online/GenericErrorController.h"
#include "online/NameEditPopupController.h"
#include "online/OneYearPopupController.h"
#include "online/ReturningPlayerPopupController.h"
#include "online/SyncPlayerPopupController.h"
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

TEST_F(BackKeyTest, TheAccountPopupsCloseAsTheirOwnCloseButtonsDo) {
    SetUpPlayer();
    town.Setup();
    GenericErrorController& messages = world.Get<GenericErrorController>();
    messages.Show("A message");
    Back();
    EXPECT_FALSE(messages.IsShowing()) << "as a tap on its background";

    OneYearPopupController& anniversary = world.Get<OneYearPopupController>();
    anniversary.ShowPopup();
    Back();
    EXPECT_FALSE(anniversary.IsShowing());

    bool named = false;
    NameEditPopupController& name = world.Get<NameEditPopupController>();
    name.Setup(true, [&] { named = true; });
    Back();
    EXPECT_FALSE(name.IsShowing());
    EXPECT_FALSE(named) << "as CANCEL: no name is taken";

    SyncPlayerPopupController& sync = world.Get<SyncPlayerPopupController>();
    settings.SetInt(SyncPlayerPopupController::HAS_DENIED_SYNC, 0);
    sync.Show();
    Back();
    EXPECT_FALSE(sync.IsShowing());
    EXPECT_EQ(settings.GetInt(SyncPlayerPopupController::HAS_DENIED_SYNC), 1) << "as NO THANKS";
    EXPECT_TRUE(messages.IsShowing()) << "with the settings hint on top";
    Back();
    EXPECT_FALSE(messages.IsShowing());
    world.Get<PopupStack>().Apply();
    EXPECT_EQ(world.Get<PopupStack>().Size(), 0u);

    ReturningPlayerPopupController& returning = world.Get<ReturningPlayerPopupController>();
    returning.Show();
    Back();
    EXPECT_FALSE(returning.IsShowing());
    EXPECT_TRUE(confirm.IsOpen()) << "as BACK: the new-player question again";
    EXPECT_EQ(world.Get<PopupStack>().Top(), &confirm.Root());
}

TEST_F(BackKeyTest, ThePopupsNothingClosesTakeTheBackKeyAndStay) {
    SetUpPlayer();
    town.Setup();
    town.EnterTown();
    ForcedUpdatePopupController& update = world.Get<ForcedUpdatePopupController>();
    update.Show();
    EXPECT_EQ(Back(), R"({"ok":true})");
    EXPECT_TRUE(update.IsShowing());
    EXPECT_TRUE(town.IsShown());

    GenericErrorController& messages = world.Get<GenericErrorController>();
    messages.ShowBlockScreen("No way on");
    Back();
    EXPECT_TRUE(messages.IsShowing());
    EXPECT_EQ(world.Get<PopupStack>().Top(), messages.GetNode());
}

}  // namespace
}  // namespace delvyn::test
