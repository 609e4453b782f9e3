// The game's own stand-in ad, driven through the scene as a player would: watched through, skipped,
// failing to load, and from the automation console of a whole game.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdTestWorld.h"
#include "app/GameApp.h"
#include "common/DebugLog.h"
#include "platform/AutomationConsole.h"
#include "platform/devservices/DevRewardedAds.h"

namespace delvyn::test {
namespace {

class DevRewardedAdsTest : public testing::Test {
protected:
    // The stand-in lives in the world, as in the game.
    void Start() {
        standIn = &game.world.Add<DevRewardedAds>(*game.scene, game.settings);
        game.AddAds(*standIn);
    }
    bool AdOnScreen() const { return game.scene->Find("rewardedAd")->ActiveInHierarchy(); }

    AdTestWorld game;
    DevRewardedAds* standIn = nullptr;
    int paid = 0;
};

TEST_F(DevRewardedAdsTest, AnAdWatchedThroughEarnsTheRewardAndClosesWithItsButton) {
    Start();
    EXPECT_FALSE(game.ads->IsQuestSwapReady());
    game.Run(DevRewardedAds::LOAD_SECONDS + 0.05);
    ASSERT_TRUE(game.ads->IsQuestSwapReady());
    ASSERT_TRUE(game.ads->ShowQuestSwapAd([this] { ++paid; }));
    EXPECT_TRUE(AdOnScreen());
    EXPECT_EQ(game.Text("rewardedAd/panel/titleText"), "DELVYN");
    EXPECT_EQ(game.Text("rewardedAd/countdownText"), "REWARD IN 5");
    EXPECT_EQ(game.Text("rewardedAd/closeButton/label"), "SKIP");
    game.Run(2.05);
    EXPECT_EQ(game.Text("rewardedAd/countdownText"), "REWARD IN 3");
    game.Run(3.0);
    EXPECT_EQ(game.Text("rewardedAd/countdownText"), "REWARD EARNED");
    EXPECT_EQ(game.Text("rewardedAd/closeButton/label"), "CLOSE");
    game.Run(0.2);
    EXPECT_EQ(paid, 1) << "paid as soon as it is earned, before the player closes the ad";
    EXPECT_TRUE(AdOnScreen());
    game.Tap("rewardedAd/closeButton");
    game.Run(0.05);
    EXPECT_FALSE(AdOnScreen());
    EXPECT_FALSE(game.ads->IsBusy());
    EXPECT_EQ(paid, 1);
    // Closing reloads, so the next swap is ready a second later.
    EXPECT_FALSE(game.ads->IsQuestSwapReady()) << "an ad is watched once";
    game.Run(DevRewardedAds::LOAD_SECONDS + 0.05);
    EXPECT_TRUE(game.ads->IsQuestSwapReady());
}

TEST_F(DevRewardedAdsTest, AnAdSkippedBeforeTheEndEarnsNothing) {
    game.settings.SetInt(DevRewardedAds::SHOW_SECONDS_SETTING, 3);
    Start();
    game.Run(DevRewardedAds::LOAD_SECONDS + 0.05);
    ASSERT_TRUE(game.ads->ShowDailyQuestAd([this] { ++paid; }));
    EXPECT_EQ(game.Text("rewardedAd/countdownText"), "REWARD IN 3");
    game.Run(2.5);
    game.Tap("rewardedAd/closeButton");
    game.Run(0.05);
    EXPECT_FALSE(AdOnScreen());
    game.Run(10.0);
    EXPECT_EQ(paid, 0);
    EXPECT_FALSE(standIn->RewardEarned());
    EXPECT_TRUE(game.ads->IsDailyRewardReady()) << "reloaded after the skip";
}

TEST_F(DevRewardedAdsTest, TheAdCoversTheGameSoTapsBelowItReachNothing) {
    Start();
    int tappedBelow = 0;
    Node& below = game.scene->Root().AddChild("below");
    below.SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    below.AddButton([&tappedBelow] { ++tappedBelow; });
    game.Run(DevRewardedAds::LOAD_SECONDS + 0.05);
    ASSERT_TRUE(game.ads->ShowQuestSwapAd([this] { ++paid; }));
    game.engine->QueueTap(40.0f, 1800.0f);
    game.Run(0.05);
    EXPECT_EQ(tappedBelow, 0);
    EXPECT_TRUE(AdOnScreen());
}

// With loads made to fail, the waiting popup tries its bounded number of times, then the message
// popup names the support address; once loads work again, the next request shows an ad.
TEST_F(DevRewardedAdsTest, AnAdThatNeverLoadsEndsInTheWaitingPopupsMessage) {
    game.settings.SetInt(DevRewardedAds::FAILS_TO_LOAD_SETTING, 1);
    Start();
    game.Run(2.0);
    ASSERT_TRUE(game.ads->ShowQuestSwapAd([this] { ++paid; }));
    EXPECT_TRUE(game.waiting->IsOpen());
    game.Run(10.2);
    EXPECT_FALSE(game.waiting->IsOpen());
    EXPECT_EQ(game.waiting->Tries(), AdLoadingPopupController::QUEST_SWAP_TRIES);
    ASSERT_EQ(game.messages.size(), 1u);
    EXPECT_EQ(game.messages[0], "FAILED TO LOAD AD, PLEASE EMAIL SUPPORT AT help@delvyn.example");
    EXPECT_FALSE(AdOnScreen());

    game.settings.SetInt(DevRewardedAds::FAILS_TO_LOAD_SETTING, 0);
    ASSERT_TRUE(game.ads->ShowQuestSwapAd([this] { ++paid; }));
    game.Run(1.6);
    EXPECT_TRUE(AdOnScreen());
    EXPECT_FALSE(game.waiting->IsOpen());
    EXPECT_EQ(game.messages.size(), 1u);
}

// The whole game, driven through its console: the ad is asked for, watched and closed by path,
// and "state" follows it.
TEST(AdConsoleTest, AHeadlessPlayerWatchesTheStandInAdThroughTheConsole) {
    GameApp app(MakeMemoryPlatform(9), AppOptions{});
    AutomationConsole& console = app.GetWorld().Get<AutomationConsole>();
    auto send = [&console](const nlohmann::json& command) {
        return nlohmann::json::parse(console.HandleLine(command.dump()));
    };
    auto ads = [&send] { return send({{"cmd", "state"}})["ads"]; };

    send({{"cmd", "setting"}, {"key", DevRewardedAds::SHOW_SECONDS_SETTING}, {"value", 2}});
    send({{"cmd", "advance"}, {"seconds", 1.5}});
    EXPECT_EQ(ads()["questSwap"]["loaded"], true);
    EXPECT_EQ(send({{"cmd", "requestAd"}, {"placement", "sideQuest"}})["ok"], false);
    ASSERT_EQ(send({{"cmd", "requestAd"}, {"placement", "questSwap"}})["ok"], true);
    EXPECT_EQ(ads()["showing"], "questSwap");
    EXPECT_EQ(ads()["questSwap"]["rewardWaiting"], true);
    EXPECT_EQ(send({{"cmd", "requestAd"}, {"placement", "dailyReward"}})["ok"], false) << "one ad at a time";
    send({{"cmd", "advance"}, {"seconds", 2.5}});
    EXPECT_EQ(ads()["rewardsPaid"], 1);
    ASSERT_EQ(send({{"cmd", "tap"}, {"path", "rewardedAd/closeButton"}})["ok"], true);
    send({{"cmd", "advance"}, {"seconds", 0.1}});
    const nlohmann::json after = ads();
    EXPECT_EQ(after["showing"], nullptr);
    EXPECT_EQ(after["questSwap"]["rewardWaiting"], false);
    EXPECT_EQ(after["rewardsPaid"], 1);

    // The back key skips an ad on screen: no reward, though the ad would have ended by now.
    send({{"cmd", "advance"}, {"seconds", 1.5}});
    ASSERT_EQ(send({{"cmd", "requestAd"}, {"placement", "dailyReward"}})["ok"], true);
    send({{"cmd", "advance"}, {"seconds", 0.5}});
    ASSERT_EQ(send({{"cmd", "back"}})["ok"], true);
    send({{"cmd", "advance"}, {"seconds", 3.0}});
    EXPECT_EQ(ads()["showing"], nullptr);
    EXPECT_EQ(ads()["rewardsPaid"], 1);
    EXPECT_FALSE(app.GetScene().Find("rewardedAd")->ActiveSelf());
}

}  // namespace
}  // namespace delvyn::test
