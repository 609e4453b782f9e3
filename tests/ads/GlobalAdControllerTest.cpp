// The rewarded ads over the scripted ad service: what a request shows, what pays and when, and the
// waiting popup's bounded waits, on a manual clock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdTestWorld.h"
#include "platform/headless/ScriptedAds.h"

namespace delvyn::test {
namespace {

// Drives the ad controller through a scripted service, where the test decides which unit is ready,
// which event arrives and how far the clock moves. A request for a ready ad shows it at once;
// otherwise the waiting popup opens and retries until a check finds the ad or the tries run out.
// The reward stays armed until an event names its ad unit, and is paid a moment later on the
// clock, so a test must call Run before counting. Starting the controller already loads both
// placements, which is why tests that count loads clear the list first.
class GlobalAdControllerTest : public testing::Test {
protected:
    // Members are initialised in declaration order, so AddAds has run on the finished service and
    // world before the popup reference is bound.
    GlobalAdControllerTest() : ads(game.AddAds(sdk)), waiting(*game.waiting) {}

    const std::string& Unit(AdPlacement placement) const {
        // The unit id is what ties a service event to a placement, so tests fire events through
        // this lookup.
        return placement == AdPlacement::DailyReward ? ads.Settings().dailyRewardAdUnit : ads.Settings().questSwapAdUnit;
    }
    // The result tells whether the request was accepted, which is also true when only the waiting
    // popup opened. The reward keeps a reference to the counter, so that variable must outlive any
    // payment still due.
    bool Request(AdPlacement placement, int& paid) {
        auto reward = [&paid] { ++paid; };
        return placement == AdPlacement::DailyReward ? ads.ShowDailyQuestAd(reward) : ads.ShowQuestSwapAd(reward);
    }
    // Both placements asked for once more, the daily reward first.
    std::vector<std::string> BothLoads() const { return {Unit(AdPlacement::DailyReward), Unit(AdPlacement::QuestSwap)}; }
    std::string FailureMessage() const {
        return std::string(GlobalAdController::FAILED_TO_LOAD_TEXT) + "help@delvyn.example";
    }

    ScriptedAds sdk;  // the platform's: it outlives the world
    AdTestWorld game;
    GlobalAdController& ads;
    AdLoadingPopupController& waiting;
};

const AdPlacement BOTH[] = {AdPlacement::DailyReward, AdPlacement::QuestSwap};

TEST_F(GlobalAdControllerTest, StartingSetsTheKeyInitialisesAndLoadsBothPlacementsDailyFirst) {
    EXPECT_EQ(sdk.sdkKey, AdSettings::Built().sdkKey);
    EXPECT_TRUE(sdk.initialized);
    // Compares the whole list, so a second load or a swapped order would fail as well.
    EXPECT_EQ(sdk.loads, BothLoads());
    // Rewards are matched by unit id; with a shared id, one placement's event could pay the other.
    EXPECT_NE(Unit(AdPlacement::DailyReward), Unit(AdPlacement::QuestSwap));
}

// A ready ad is shown at once; the reward event pays 0.1 s later, exactly once, whichever comes
// first of the reward and the player closing the ad.
TEST_F(GlobalAdControllerTest, AWatchedAdPaysOnceATenthOfASecondAfterTheRewardInEitherOrder) {
    for (AdPlacement placement : BOTH) {
        for (bool rewardFirst : {true, false}) {
            SCOPED_TRACE(std::string(GlobalAdController::PlacementName(placement)) +
                         (rewardFirst ? " reward first" : " hidden first"));
            // All four rounds share one controller and service, so the records are emptied to let
            // each round be compared exactly.
            sdk.shows.clear();
            sdk.loads.clear();
            sdk.SetReady(Unit(placement), true);
            int paid = 0;
            ASSERT_TRUE(Request(placement, paid));
            EXPECT_EQ(sdk.shows, std::vector<std::string>{Unit(placement)});
            EXPECT_FALSE(waiting.IsOpen());
            sdk.Fire(RewardedAdEvent::Displayed, Unit(placement));
            // Swaps the two events between rounds. When Hidden comes first, closing must not
            // disarm the reward that is still to arrive.
            sdk.Fire(rewardFirst ? RewardedAdEvent::RewardReceived : RewardedAdEvent::Hidden, Unit(placement));
            sdk.Fire(rewardFirst ? RewardedAdEvent::Hidden : RewardedAdEvent::RewardReceived, Unit(placement));
            // The two runs bracket the 0.1 s delay: unpaid at 0.08 s, paid by 0.12 s.
            game.Run(0.08);
            EXPECT_EQ(paid, 0) << "the ad's own screen closes first";
            game.Run(0.04);
            EXPECT_EQ(paid, 1);
            // A repeated reward event is no second reward.
            sdk.Fire(RewardedAdEvent::RewardReceived, Unit(placement));
            game.Run(1.0);
            EXPECT_EQ(paid, 1);
            // Each round has a single Hidden event, hence exactly one pair of loads; the reward
            // events add none.
            EXPECT_EQ(sdk.loads, BothLoads()) << "closing reloads both placements";
            EXPECT_FALSE(ads.IsBusy());
        }
    }
    // Two placements in two event orders make four rounds with one payment each, so the repeated
    // events are not counted here either.
    EXPECT_EQ(ads.RewardsPaid(), 4);
}

TEST_F(GlobalAdControllerTest, AnAdClosedEarlyPaysNothingAndReloadsBothPlacements) {
    sdk.SetReady(Unit(AdPlacement::QuestSwap), true);
    sdk.loads.clear();
    int paid = 0;
    ASSERT_TRUE(Request(AdPlacement::QuestSwap, paid));
    sdk.Fire(RewardedAdEvent::Displayed, Unit(AdPlacement::QuestSwap));
    sdk.Fire(RewardedAdEvent::Hidden, Unit(AdPlacement::QuestSwap));
    // Far longer than the payment delay, so a reward wrongly scheduled by the closing would show
    // up.
    game.Run(5.0);
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(ads.RewardsPaid(), 0);
    EXPECT_EQ(sdk.loads, BothLoads());
    EXPECT_FALSE(ads.IsBusy());
}

// The swap's reward never collects the daily reward, and the daily's never swaps a quest.
TEST_F(GlobalAdControllerTest, ARewardPaysOnlyThePlacementItNames) {
    sdk.SetReady(Unit(AdPlacement::DailyReward), true);
    int dailyPaid = 0;
    ASSERT_TRUE(Request(AdPlacement::DailyReward, dailyPaid));
    // The swap's unit is named while the daily ad is the one on show. This must neither pay the
    // daily reward nor use it up, since its own event still pays below.
    sdk.Fire(RewardedAdEvent::RewardReceived, Unit(AdPlacement::QuestSwap));
    sdk.Fire(RewardedAdEvent::RewardReceived, "0000000000000000");
    game.Run(1.0);
    EXPECT_EQ(dailyPaid, 0);
    sdk.Fire(RewardedAdEvent::RewardReceived, Unit(AdPlacement::DailyReward));
    game.Run(0.2);
    EXPECT_EQ(dailyPaid, 1);
}

TEST_F(GlobalAdControllerTest, ASecondRequestWhileAnAdIsOnScreenIsTurnedDownAndNothingPaysTwice) {
    sdk.SetReady(Unit(AdPlacement::QuestSwap), true);
    // Both ads are ready, so the refusals below can only come from the ad already showing.
    sdk.SetReady(Unit(AdPlacement::DailyReward), true);
    int first = 0;
    int second = 0;
    ASSERT_TRUE(Request(AdPlacement::QuestSwap, first));
    sdk.Fire(RewardedAdEvent::Displayed, Unit(AdPlacement::QuestSwap));
    EXPECT_FALSE(Request(AdPlacement::QuestSwap, second));
    EXPECT_FALSE(Request(AdPlacement::DailyReward, second));
    EXPECT_EQ(sdk.shows.size(), 1u);
    sdk.Fire(RewardedAdEvent::RewardReceived, Unit(AdPlacement::QuestSwap));
    // This repeat arrives before the first payment's delay has passed, so the reward must count as
    // claimed from the first event, not from the payment.
    sdk.Fire(RewardedAdEvent::RewardReceived, Unit(AdPlacement::QuestSwap));
    sdk.Fire(RewardedAdEvent::Hidden, Unit(AdPlacement::QuestSwap));
    game.Run(1.0);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    // Once it is closed the next request goes through.
    EXPECT_TRUE(Request(AdPlacement::DailyReward, second));
}

TEST_F(GlobalAdControllerTest, AnAdThatFailsToDisplayPaysNothingAndReloads) {
    sdk.SetReady(Unit(AdPlacement::DailyReward), true);
    sdk.loads.clear();
    int paid = 0;
    ASSERT_TRUE(Request(AdPlacement::DailyReward, paid));
    sdk.Fire(RewardedAdEvent::DisplayFailed, Unit(AdPlacement::DailyReward));
    // Checked without moving the clock: a failed display frees the controller straight away.
    EXPECT_FALSE(ads.IsBusy());
    EXPECT_EQ(sdk.loads, BothLoads());
    // The failure has dropped the request, so a reward event that follows finds nothing armed.
    sdk.Fire(RewardedAdEvent::RewardReceived, Unit(AdPlacement::DailyReward));
    game.Run(1.0);
    EXPECT_EQ(paid, 0);
}

// The daily reward's wait: a load and then 2, 4, 8, 16 and 32 seconds; after 62 seconds it gives
// up with the message and grants nothing.
TEST_F(GlobalAdControllerTest, TheDailyRewardWaitTriesFiveTimesThenGivesUpWithTheMessage) {
    sdk.loads.clear();
    int paid = 0;
    ASSERT_TRUE(Request(AdPlacement::DailyReward, paid));
    EXPECT_TRUE(waiting.IsOpen());
    EXPECT_TRUE(game.scene->Find("adLoadingPopup")->ActiveInHierarchy());
    // Start of each try, as the running sum of the waits before it: 2, 2+4=6, 6+8=14, 14+16=30.
    // The last wait of 32 ends at 62.
    const double tryTimes[] = {0.0, 2.0, 6.0, 14.0, 30.0};
    double now = 0.0;
    for (int tries = 1; tries <= 5; ++tries) {
        // Run takes a duration, so the time already passed is subtracted; the third try runs 6.05
        // - 2.05 = 4 seconds. The extra 0.05 keeps the check clear of the exact moment of the try.
        game.Run(tryTimes[tries - 1] + 0.05 - now);
        now = tryTimes[tries - 1] + 0.05;
        EXPECT_EQ(waiting.Tries(), tries);
        // Each try loads both placements, whichever one was asked for.
        EXPECT_EQ(sdk.loads.size(), 2u * static_cast<size_t>(tries));
    }
    EXPECT_EQ(game.Text("adLoadingPopup/panel/triesText"), "TRY 5 OF 5");
    EXPECT_FALSE(Request(AdPlacement::QuestSwap, paid)) << "one wait at a time";
    // From 30.05 this reaches 61.9 s, just inside the last wait; the next run of 0.2 crosses 62.
    game.Run(61.9 - now);
    EXPECT_TRUE(waiting.IsOpen());
    EXPECT_TRUE(game.messages.empty());
    game.Run(0.2);
    EXPECT_FALSE(waiting.IsOpen());
    EXPECT_EQ(game.messages, std::vector<std::string>{FailureMessage()});
    EXPECT_TRUE(sdk.shows.empty());
    EXPECT_FALSE(ads.IsArmed(AdPlacement::DailyReward));
    // Five tries of two loads each: giving up asks for no further ad.
    EXPECT_EQ(sdk.loads.size(), 10u);
    // A late reward event for the abandoned request pays nothing.
    sdk.Fire(RewardedAdEvent::RewardReceived, Unit(AdPlacement::DailyReward));
    game.Run(1.0);
    EXPECT_EQ(paid, 0);
}

TEST_F(GlobalAdControllerTest, ADailyAdReadyDuringTheFourthWaitIsShownWhenThatWaitEnds) {
    int paid = 0;
    ASSERT_TRUE(Request(AdPlacement::DailyReward, paid));
    game.Run(20.0);  // inside the fourth wait (14 to 30 seconds)
    sdk.SetReady(Unit(AdPlacement::DailyReward), true);
    // Brings the clock to 29.9 s. Readiness alone does not cut a wait short; the ad is looked for
    // only when the wait ends at 30.
    game.Run(9.9);
    EXPECT_TRUE(sdk.shows.empty());
    EXPECT_TRUE(waiting.IsOpen());
    game.Run(0.2);
    EXPECT_EQ(sdk.shows, std::vector<std::string>{Unit(AdPlacement::DailyReward)});
    EXPECT_FALSE(waiting.IsOpen());
    // Still four, because the ad found at the end of the wait is shown without starting a fifth
    // try.
    EXPECT_EQ(waiting.Tries(), 4);
    EXPECT_TRUE(game.messages.empty());
    sdk.Fire(RewardedAdEvent::RewardReceived, Unit(AdPlacement::DailyReward));
    game.Run(0.2);
    EXPECT_EQ(paid, 1);
}

// The quest swap's wait: loads at once, then checks every half second (a second after a load),
// ten times, about ten seconds in all.
TEST_F(GlobalAdControllerTest, TheQuestSwapWaitTriesTenTimesInAboutTenSecondsThenGivesUp) {
    sdk.loads.clear();
    int paid = 0;
    ASSERT_TRUE(Request(AdPlacement::QuestSwap, paid));
    EXPECT_EQ(sdk.loads, BothLoads()) << "the swap's wait asks for the ads at once";
    EXPECT_TRUE(waiting.IsOpen());
    game.Run(9.9);
    EXPECT_TRUE(waiting.IsOpen());
    // A failed try lasts about a second, half before its check and half after its load, so at 9.9
    // s the tenth is not counted yet.
    EXPECT_EQ(waiting.Tries(), 9);
    game.Run(0.2);
    EXPECT_FALSE(waiting.IsOpen());
    EXPECT_EQ(waiting.Tries(), 10);
    // Eleven pairs: one when the request is made and one for each of the ten failed tries.
    EXPECT_EQ(sdk.loads.size(), 2u * 11u);
    EXPECT_EQ(game.messages, std::vector<std::string>{FailureMessage()});
    EXPECT_TRUE(sdk.shows.empty());
    EXPECT_EQ(paid, 0);
}

TEST_F(GlobalAdControllerTest, AQuestSwapAdThatLoadsWhileWaitingIsShownAtTheNextCheck) {
    int paid = 0;
    ASSERT_TRUE(Request(AdPlacement::QuestSwap, paid));
    game.Run(1.2);  // the first check (0.5 s) found nothing; the load's half second is over at 1.0
    sdk.SetReady(Unit(AdPlacement::QuestSwap), true);
    // Reaches 1.45 s, just short of the check at 1.5, so the ad is ready but not yet shown; the
    // next 0.1 s crosses it.
    game.Run(0.25);
    EXPECT_TRUE(sdk.shows.empty());
    game.Run(0.1);  // the check at 1.5 s
    EXPECT_EQ(sdk.shows, std::vector<std::string>{Unit(AdPlacement::QuestSwap)});
    EXPECT_FALSE(waiting.IsOpen());
    EXPECT_TRUE(game.messages.empty());
    // An ad shown by way of the popup must keep its reward armed like one shown at once, even when
    // it is closed before the reward event arrives.
    sdk.Fire(RewardedAdEvent::Hidden, Unit(AdPlacement::QuestSwap));
    sdk.Fire(RewardedAdEvent::RewardReceived, Unit(AdPlacement::QuestSwap));
    game.Run(0.2);
    EXPECT_EQ(paid, 1);
}

TEST(AdSettingsTest, TheBuiltValuesAreWellFormedAndBadOnesAreNamed) {
    EXPECT_EQ(AdSettings::Built().Problem(), "");
    struct Case {
        const char* what;
        // A plain function pointer is enough, since the lambdas below capture nothing.
        void (*spoil)(AdSettings&);
        const char* expected;
    };
    // Each row spoils a single rule. In the shared-unit row both ids are well formed by
    // themselves, so only comparing them with each other can reveal the problem.
    const Case cases[] = {
        {"short key", [](AdSettings& s) { s.sdkKey.pop_back(); }, "the SDK key"},
        {"key with a space", [](AdSettings& s) { s.sdkKey[3] = ' '; }, "the SDK key"},
        {"upper-case unit", [](AdSettings& s) { s.dailyRewardAdUnit = "D4E1A5B0C9F27D31"; }, "daily-reward ad unit"},
        {"long unit", [](AdSettings& s) { s.questSwapAdUnit += "0"; }, "quest-swap ad unit"},
        {"shared unit", [](AdSettings& s) { s.questSwapAdUnit = s.dailyRewardAdUnit; }, "both placements"},
    };
    for (const Case& c : cases) {
        // A fresh copy for every row, so the damage of one case can't hide or cause the result of
        // the next.
        AdSettings settings = AdSettings::Built();
        c.spoil(settings);
        // Looks for a fragment rather than the full message, so the wording around the named
        // setting may change.
        EXPECT_NE(settings.Problem().find(c.expected), std::string::npos) << c.what << ": " << settings.Problem();
    }
}

}  // namespace
}  // namespace delvyn::test
