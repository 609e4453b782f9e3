// The town's arrivals: the first opening after login and the returns from runs, the greeting's
// order (at most one popup per arrival), the card-back building's marker and the player's name.
#include <chrono>

#include "online/OneYearPopupController.h"
#include "online/SyncPlayerPopupController.h"
#include "platform/devservices/DevSignInServices.h"
#include "run/EquippedLootController.h"
#include "shell/MainBottomBarController.h"
#include "shell/SettingsPopup.h"
#include "town/CardBackShopTownController.h"
#include "town/QuestRewardsMenuController.h"
#include "town/TownTestWorld.h"

namespace delvyn::test {
namespace {

// Records which of the greeting's popups and tutorials the town opened, in order.
class TownGreetingTest : public TownTest {
protected:
    // Every handler and hook writes one line into opened, so a test can check which popups came up
    // and in what order. They capture this and read the fixture's fields when called, which lets a
    // test change streakReady, waitingGift or cardBackCount between two arrivals without
    // installing anything again.
    TownGreetingTest() {
        tutorials.push_back(events.firstVisit.Connect(
            [this](Node& portalCanvas, Node&, Node&) { opened.push_back("firstTimeInTown:" + portalCanvas.Name()); }));
        // Only the number of town objects is recorded, not their names, so a test compares against
        // a text such as "firstTimeBack:7".
        tutorials.push_back(
            events.firstTimeBack.Connect([this](const std::vector<Node*>& townObjects, const std::vector<Node*>&) {
                opened.push_back("firstTimeBack:" + std::to_string(townObjects.size()));
            }));
        hooks.shouldShowDailyLoginPopup = [this] { return streakReady; };
        hooks.openDailiesMenu = [this] { opened.push_back("dailies"); };
        hooks.giftForPlayer = [this]() -> std::optional<Gift> { return waitingGift; };
        // Clearing waitingGift here makes the next arrival find no gift. Without that, the same
        // gift would come up again on every later arrival that gets as far as the gifts.
        hooks.openGiftPopup = [this](const Gift& gift) {
            opened.push_back("gift:" + gift.Name);
            waitingGift.reset();  // opening the popup grants it
        };
        hooks.addCardBackToPlayer = [this](int id) { opened.push_back("cardBack:" + std::to_string(id)); };
        // The town compares this count with the stored TOTAL_CARD_BACKS. The default of 0 equals
        // the value in fresh settings, so tests that leave it alone get no remark and no marker.
        hooks.cardBackCount = [this] { return cardBackCount; };
        hooks.sayCardBackLine = [this](Node&) { opened.push_back("balloon"); };
    }

    // One return from a run; the anniversary popup and the link offer are closed first, and
    // recorded when the arrival opened them.
    TownGreeting Arrive() {
        OneYearPopupController& anniversary = world.Get<OneYearPopupController>();
        SyncPlayerPopupController& offer = world.Get<SyncPlayerPopupController>();
        // IsShowing tells a state, not an event: a popup still open from the arrival before would
        // be recorded below as if this one had opened it. Both are therefore closed before the
        // town is entered.
        if (anniversary.IsShowing()) anniversary.HidePopup();
        if (offer.IsShowing()) offer.Close();
        opened.clear();
        town.EnterTown();
        // These two popups have no recording hook, so they are read off after EnterTown returns.
        // Their entries always stand behind those of the hooks, whatever the order inside the town
        // was.
        if (anniversary.IsShowing()) opened.push_back("anniversary");
        if (offer.IsShowing()) opened.push_back("sync");
        return town.LastGreeting();
    }

    // Arrive empties this list first, so after it the list holds that one arrival. A direct
    // town.Setup() adds to it without clearing.
    std::vector<std::string> opened;
    std::vector<Connection> tutorials;
    bool streakReady = false;
    std::optional<Gift> waitingGift;
    int cardBackCount = 0;
};

// The streak and a gift are both ready here, yet only the tutorial may open: it takes precedence
// over the popups.
TEST_F(TownGreetingTest, LevelOnePlayerBeforeAnyZoneSeesTheFirstVisitTutorialOnEveryArrival) {
    Player player = TownTestPlayer();
    player.Level = 1;
    SetUpPlayer(player);
    settings.SetInt(TownTutorialState::FIRST_TIME_IN_TOWN_TUTORIAL, 0);
    settings.SetInt(TownTutorialState::FIRST_TIME_BACK_TUTORIAL, 0);
    streakReady = true;
    waitingGift = Gift{1, true, "", "Welcome", "Hi", 5, 0, {}};

    town.Setup();
    EXPECT_EQ(town.LastGreeting(), TownGreeting::FirstVisitTutorial);
    // Setup moves the value from 0 to 1, not to the 2 that the fixture uses for a player past the
    // first visit. That is why the tutorial still comes on both arrivals below.
    EXPECT_EQ(settings.GetInt(TownTutorialState::FIRST_TIME_IN_TOWN_TUTORIAL), 1);
    for (int arrival = 0; arrival < 2; ++arrival) {
        EXPECT_EQ(Arrive(), TownGreeting::FirstVisitTutorial);
        EXPECT_EQ(opened, std::vector<std::string>{"firstTimeInTown:portalButton"});
    }
    EXPECT_EQ(settings.GetInt(TownTutorialState::FIRST_TIME_BACK_TUTORIAL), 0);
}

TEST_F(TownGreetingTest, LevelOnePlayerBackFromTheFirstZoneSeesTheBackTutorialOnceAndThenNothing) {
    Player player = TownTestPlayer();
    player.Level = 1;
    SetUpPlayer(player);
    // The player is built just as in the first-visit test, with zone 1 complete. What leads to the
    // other tutorial is this stored value, 2 instead of 0.
    settings.SetInt(TownTutorialState::FIRST_TIME_IN_TOWN_TUTORIAL, 2);
    settings.SetInt(TownTutorialState::FIRST_TIME_BACK_TUTORIAL, 0);
    streakReady = true;
    cardBackCount = 3;

    EXPECT_EQ(Arrive(), TownGreeting::FirstTimeBackTutorial);
    EXPECT_EQ(opened, std::vector<std::string>{"firstTimeBack:7"});
    EXPECT_EQ(settings.GetInt(TownTutorialState::FIRST_TIME_BACK_TUTORIAL), 1);

    // The streak is still ready and three card backs are waiting, but with the back tutorial at 1
    // nothing is left to show at level 1.
    EXPECT_EQ(Arrive(), TownGreeting::None);
    EXPECT_TRUE(opened.empty());
    // A level-1 player never reaches the popups or the marker.
    EXPECT_EQ(settings.GetInt(CardBackShopTownController::TOTAL_CARD_BACKS), 0);
}

// Three arrivals walk down the order with everything waiting at once: the calendar, then the gift,
// then the remark about card backs. An arrival that opens a popup stops there, so the two card
// backs go unnoticed until the third.
TEST_F(TownGreetingTest, DailyCalendarComesFirstAndTheGiftWaitsForALaterArrival) {
    SetUpPlayer();
    streakReady = true;
    waitingGift = Gift{4, true, "", "Spring", "For you", 10, 0, {}};
    cardBackCount = 2;

    EXPECT_EQ(Arrive(), TownGreeting::DailyLogin);
    EXPECT_EQ(opened, std::vector<std::string>{"dailies"});
    // Neither the marker nor the link offer was looked at.
    EXPECT_EQ(settings.GetInt(CardBackShopTownController::TOTAL_CARD_BACKS), 0);

    streakReady = false;
    EXPECT_EQ(Arrive(), TownGreeting::Gift);
    EXPECT_EQ(opened, std::vector<std::string>{"gift:Spring"});

    // The remark does not count as a greeting: the result is None although the balloon was
    // recorded.
    EXPECT_EQ(Arrive(), TownGreeting::None);
    EXPECT_EQ(opened, std::vector<std::string>{"balloon"});
}

TEST_F(TownGreetingTest, LinkOfferComesOnceOnTheFirstArrivalAtLevelEightWithoutLinks) {
    Player player = TownTestPlayer();
    player.Level = 7;
    SetUpPlayer(player);
    for (int arrival = 0; arrival < 2; ++arrival) {
        EXPECT_EQ(Arrive(), TownGreeting::None);
        EXPECT_EQ(settings.GetInt("HAS_ASKED_TO_SYNC"), 0);
    }

    // The live record is changed in place, so the settings and the town carry on from the arrivals
    // at level 7.
    Current().Level = 8;
    streakReady = true;
    EXPECT_EQ(Arrive(), TownGreeting::DailyLogin) << "a popup that comes first keeps the offer back";
    // The flag still at 0 is what keeps the offer alive. Were it set on an arrival that showed the
    // calendar, the player would never see the offer.
    EXPECT_EQ(settings.GetInt("HAS_ASKED_TO_SYNC"), 0);

    streakReady = false;
    EXPECT_EQ(Arrive(), TownGreeting::SyncPrompt);
    EXPECT_EQ(opened, std::vector<std::string>{"sync"});
    EXPECT_EQ(Arrive(), TownGreeting::None);
    EXPECT_TRUE(opened.empty());
}

TEST_F(TownGreetingTest, LinkedPlayerIsNeverOffered) {
    Player player = TownTestPlayer();
    // Level 12 is well past the 8 at which the offer starts, so only the link can be what holds it
    // back.
    player.Level = 12;
    player.PlayGamesID = "pg-1";
    SetUpPlayer(player);
    EXPECT_EQ(Arrive(), TownGreeting::None);
    EXPECT_TRUE(opened.empty());
}

TEST_F(TownGreetingTest, NewCardBackRaisesTheMarkerWithARemarkUntilTheMenuIsOpened) {
    SetUpPlayer();
    CardBackShopTownController& shop = town.CardBackShop();
    // Four against the stored 0 counts as new. The arrival stores 4, so the next one compares 4
    // with 4 and stays silent.
    cardBackCount = 4;

    Arrive();
    EXPECT_EQ(opened, std::vector<std::string>{"balloon"});
    EXPECT_TRUE(shop.MarkShown());
    EXPECT_EQ(settings.GetInt(CardBackShopTownController::TOTAL_CARD_BACKS), 4);

    Arrive();  // same catalogue: no remark, the mark stays until the menu is opened
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(shop.MarkShown());

    // The card-back menu marks itself seen when it opens; the building checks again afterwards.
    settings.SetInt(CardBackShopTownController::TAPPED_CARD_SHOP, 1);
    town.ShowCardBackMenu();
    EXPECT_FALSE(shop.MarkShown());
    Arrive();
    EXPECT_FALSE(shop.MarkShown());

    // Five against the stored 4 starts the round again: a second remark, the mark raised and
    // TAPPED_CARD_SHOP put back to 0, so the earlier visit to the menu no longer hides it.
    cardBackCount = 5;
    Arrive();
    EXPECT_EQ(opened, std::vector<std::string>{"balloon"});
    EXPECT_TRUE(shop.MarkShown());
    EXPECT_EQ(settings.GetInt(CardBackShopTownController::TAPPED_CARD_SHOP), 0);
    EXPECT_EQ(shop.Remarks(), 2);
}

TEST_F(TownGreetingTest, AnniversaryGiftOnlyInsideItsWindowAndOnlyOnce) {
    SetUpPlayer();
    // The streak stays ready throughout, so each arrival without the anniversary gift falls
    // through to DailyLogin. It also shows that the anniversary goes before the calendar. The hook
    // answers from a field, so moving the clock does not change it.
    streakReady = true;
    clock.SetUtc(DateTime(std::chrono::sys_days{std::chrono::year{2022} / 1 / 27} + std::chrono::hours{23}));
    EXPECT_EQ(Arrive(), TownGreeting::DailyLogin);
    EXPECT_EQ(settings.GetInt(TownController::ONE_YEAR_ANNIVERSARY), 0);

    // Midnight on 28 January is already inside the window, while 23:00 the evening before was not.
    clock.SetUtc(DateTime(std::chrono::sys_days{std::chrono::year{2022} / 1 / 28}));
    EXPECT_EQ(Arrive(), TownGreeting::Anniversary);
    EXPECT_EQ(opened, (std::vector<std::string>{"cardBack:39", "anniversary"}));
    EXPECT_EQ(settings.GetInt(TownController::ONE_YEAR_ANNIVERSARY), 1);

    EXPECT_EQ(Arrive(), TownGreeting::DailyLogin);

    // The flag is taken back so that the date alone can refuse the gift on 14 February.
    settings.SetInt(TownController::ONE_YEAR_ANNIVERSARY, 0);
    clock.SetUtc(DateTime(std::chrono::sys_days{std::chrono::year{2022} / 2 / 14}));
    EXPECT_EQ(Arrive(), TownGreeting::DailyLogin) << "the window ends before 14 February";
}

TEST_F(TownGreetingTest, FirstOpeningClearsTheReplayAndReturnsKeepIt) {
    SetUpPlayer();
    settings.SetInt(DungeonZoneSelectController::REPLAY_ZONE, 2);
    // EnterTown is the return from a run and Setup the first opening. The return is played first,
    // while the value 2 is still there to be kept.
    town.EnterTown();
    EXPECT_EQ(settings.GetInt(DungeonZoneSelectController::REPLAY_ZONE), 2);
    town.Setup();
    EXPECT_TRUE(town.IsShown());
    EXPECT_EQ(settings.GetInt(DungeonZoneSelectController::REPLAY_ZONE), 0);
}

TEST_F(TownGreetingTest, EmptyNameIsTakenFromTheSignedInGameUserAndSavedAndSent) {
    Player player = TownTestPlayer();
    player.PlayerName = "";
    SetUpPlayer(player);
    PlayGamesSignIn& playGames = world.Get<DevSignInServices>().PlayGames();
    playGames.Authenticate(nullptr);
    ASSERT_TRUE(playGames.IsAuthenticated());
    const SignInIdentity user = playGames.LocalUser();
    // With an empty display name the comparison after Setup would hold even if nothing had been
    // copied.
    ASSERT_FALSE(user.displayName.empty());
    ASSERT_FALSE(user.userId.empty());
    town.Setup();
    EXPECT_EQ(Current().PlayerName, user.displayName);
    EXPECT_EQ(Current().PlayGamesID, user.userId);
    // SetUpPlayer emptied the sender's list, so whatever is in it now was sent after the player
    // was in place.
    ASSERT_FALSE(sender.sent.empty());
    EXPECT_EQ(sender.sent.back().player.PlayerName, user.displayName);

    // A name already there is left alone.
    town.Setup();
    EXPECT_EQ(Current().PlayerName, user.displayName);
}

TEST_F(TownGreetingTest, EmptyNameStaysEmptyWithoutASignedInUser) {
    Player player = TownTestPlayer();
    player.PlayerName = "";
    // An ID that is already there shows that Setup does not overwrite it with an empty one when
    // nobody is signed in.
    player.PlayGamesID = "kept";
    SetUpPlayer(player);
    ASSERT_FALSE(world.Get<DevSignInServices>().PlayGames().IsAuthenticated());
    town.Setup();
    EXPECT_EQ(Current().PlayerName, "");
    EXPECT_EQ(Current().PlayGamesID, "kept");
    EXPECT_TRUE(sender.sent.empty());
    EXPECT_TRUE(town.IsShown());
}

TEST_F(TownGreetingTest, TheCardBackBuildingOpensItsShopAndTheCalendarItsStandIn) {
    SetUpPlayer();
    town.Setup();
    SlideOutScreenController& slideOut = world.Get<SlideOutScreenController>();
    town.ShowCardBackMenu();
    Advance(1.0);
    EXPECT_EQ(slideOut.CurrentPage(), Page::CardBacks);
    EXPECT_EQ(slideOut.Content().Find("placeholderCardBacks"), nullptr);
    Node* page = slideOut.Content().Find("cardBackShop");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->Find("mainPage")->ActiveInHierarchy());

    // The handler is called directly, without a hit test, so this checks what the button does and
    // not whether a tap can reach it.
    page->Find("mainPage/backButton")->GetButton()->onTap();
    Advance(1.0);
    EXPECT_EQ(slideOut.CurrentPage(), Page::None);

    // The calendar is not in the game yet (this fixture records its hook otherwise).
    hooks.openDailiesMenu = nullptr;
    town.ShowDailyCalendar();
    EXPECT_TRUE(town.PlaceholderShown());
}

TEST_F(TownGreetingTest, TheQuestBoardOpensTheBoardNotTheStandIn) {
    SetUpPlayer();
    town.Setup();
    town.ShowQuestBoard();
    Advance(1.0);
    EXPECT_FALSE(town.PlaceholderShown());
    EXPECT_TRUE(world.Get<QuestRewardsMenuController>().IsOpen());
}

TEST_F(TownGreetingTest, TheBottomBarsGearOpensTheEquippedPopupAndTheSettingsLinkOpensTheOffer) {
    SetUpPlayer();
    town.Setup();
    Advance(1.0);
    MainBottomBarController& bottom = world.Get<MainBottomBarController>();
    EquippedLootController& equipped = world.Get<EquippedLootController>();
    // The expected names follow from the test player: WeaponID 1 and ArmorID 2 are the two loot
    // entries of the test content.
    const struct {
        void (MainBottomBarController::*press)();
        const char* name;
    } cases[] = {{&MainBottomBarController::WeaponPress, "Rusty Sword"},
                 {&MainBottomBarController::ArmorPress, "Cloth Vest"}};
    for (const auto& c : cases) {
        (bottom.*c.press)();
        EXPECT_TRUE(equipped.IsOpen()) << c.name;
        EXPECT_EQ(equipped.NameText(), c.name);
        equipped.ClosePopup();
        // The popup is checked as closed only after a second has passed, not straight after
        // ClosePopup.
        Advance(1.0);
        EXPECT_FALSE(equipped.IsOpen());
    }
    bottom.TrinketPress();
    EXPECT_TRUE(equipped.IsOpen());
    equipped.ClosePopup();

    SettingsPopup& settingsPopup = world.Get<SettingsPopup>();
    settingsPopup.OpenButton();
    settingsPopup.SyncButton();
    EXPECT_TRUE(world.Get<SyncPlayerPopupController>().IsShowing());
    EXPECT_FALSE(settingsPopup.IsOpen());
}

TEST_F(TownGreetingTest, LeavingTheTownHidesItAndTheSlideOut) {
    SetUpPlayer();
    town.Setup();
    // The panel has to be down before the town is left, or the checks below would pass without
    // anything having been put away.
    OpenDungeonSelect();
    SlideOutScreenController& slideOut = world.Get<SlideOutScreenController>();
    ASSERT_TRUE(slideOut.IsDown());
    town.LeaveTown();
    EXPECT_FALSE(town.IsShown());
    EXPECT_FALSE(select.Root().ActiveInHierarchy());
    // Nothing of the town is left over the run to catch its taps, at once (the portal's cover
    // lifts right after) and later.
    EXPECT_FALSE(slideOut.IsDown());
    EXPECT_EQ(slideOut.CurrentPage(), Page::None);
    EXPECT_FLOAT_EQ(slideOut.GetNode().Position().y, SlideOutScreenController::UP_Y);
    EXPECT_FALSE(world.Get<MainBottomBarController>().GetNode().ActiveSelf());
    Advance(1.0);
    // The position is checked again after a second because a slide still running would have moved
    // the panel by then.
    EXPECT_FLOAT_EQ(slideOut.GetNode().Position().y, SlideOutScreenController::UP_Y);
    Node* hit = app.GetScene().HitTest(Scene::CANVAS_WIDTH / 2, Scene::CANVAS_HEIGHT / 2);
    // The path is read for the message only when the check fails, and it cannot fail with a null
    // hit, so the pointer is valid there.
    EXPECT_TRUE(hit == nullptr || hit->Path().rfind("shell/slideOut", 0) != 0) << hit->Path();
}

}  // namespace
}  // namespace delvyn::test
