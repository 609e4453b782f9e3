// Every moment the town's shops cue reaches a balloon with a line and the moment's timing: the
// greetings that the shops already delay show at once, the others after half a second; the
// trinket shop's second keeper answers the merchant a moment later only when there is an answer.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "endless/EndlessEvents.h"
#include "platform/Engine.h"
#include "platform/FrameSystemOf.h"
#include "platform/Tween.h"
#include "platform/headless/ScriptedRandom.h"
#include "shell/ShellTestWorld.h"
#include "tutorial/DialogueController.h"
#include "tutorial/DialogueLines.h"
#include "tutorial/ShopkeeperBalloons.h"

namespace delvyn {
namespace {

using State = DialogueBalloonController::State;

class ShopkeeperBalloonsTest : public testing::Test {
protected:
    // The engine steps the balloons through this system, so shell.Run moves their time on. The
    // destructor takes it out again because members die in reverse order: system goes before
    // shell, and the engine would otherwise be left holding a system that no longer exists.
    ShopkeeperBalloonsTest() { shell.engine->AddSystem(system); }
    ~ShopkeeperBalloonsTest() override { shell.engine->RemoveSystem(system); }

    Node& Anchor(const std::string& name) { return shell.scene->Root().AddChild(name); }

    // The order of these members matters: dialogue is built over the shell's settings and random,
    // speakers over dialogue, and system over speakers.
    test::ShellTestWorld shell;
    ScriptedRandom random{3};
    DialogueController dialogue{shell.settings, random};
    ShopkeeperBalloons speakers{dialogue, random, &Instance<TweenRunner>()};
    FrameSystemOf<ShopkeeperBalloons> system{speakers};
};

TEST_F(ShopkeeperBalloonsTest, EveryShopMomentSaysALineWithItsTiming) {
    struct Case {
        const char* shop;
        const char* moment;
        State right;     // just after the cue
        float shownFor;  // seconds until it closes, from the cue
    };
    // A greeting that starts as Opening counts its half-second wait in the time: 0.5 + 5.5 = 6.0
    // s. A moment that is Open with 6.0 shows its words for the full six seconds.
    const Case cases[] = {
        {"potion", "greeting", State::Open, 5.5f},       {"potion", "greetingSale", State::Open, 5.5f},
        {"potionTravel", "greeting", State::Open, 5.5f}, {"potion", "select", State::Open, 6.0f},
        {"potion", "selectSale", State::Open, 6.0f},     {"potion", "purchase", State::Open, 6.0f},
        {"smith", "greeting", State::Open, 5.5f},        {"smith", "gearMenu", State::Open, 6.0f},
        {"smith", "afterUpgrade", State::Open, 6.0f},    {"smith", "afterUpgradeGems", State::Open, 6.0f},
        {"trainer", "greeting", State::Opening, 6.0f},   {"trainer", "afterUpgrade", State::Open, 5.5f},
        {"cart", "greeting", State::Opening, 6.0f},      {"cart", "afterUpgrade", State::Open, 5.5f},
        {"cart", "afterUpgradeGems", State::Open, 5.5f}, {"trinket", "greeting", State::Opening, 6.0f},
        {"trinket", "bagSelected", State::Open, 6.0f},   {"cardBacks", "greeting", State::Opening, 6.0f},
        {"cardBacks", "picks", State::Open, 6.0f},       {"cardBacks", "card", State::Open, 6.0f},
        {"cardBacks", "purchase", State::Open, 6.0f},    {"endlessShop", "greeting", State::Open, 5.5f},
        {"endlessShop", "gearTap", State::Open, 6.0f},   {"endlessShop", "runeTap", State::Open, 6.0f},
        {"endlessShop", "purchase", State::Open, 6.0f},  {"endlessShop", "leaving", State::Open, 6.0f}};
    for (const Case& c : cases) {
        const std::string label = std::string(c.shop) + " " + c.moment;
        // A fresh anchor for each row gives it a balloon of its own, so no earlier line or timer
        // carries over. Nothing runs between the cue and the checks, so TimeLeft is still the
        // whole span.
        Node& anchor = Anchor(std::string(c.shop) + c.moment);
        speakers.Cue(c.shop, c.moment, anchor);
        DialogueBalloonController& balloon = speakers.BalloonAt(anchor);
        EXPECT_EQ(balloon.GetState(), c.right) << label;
        EXPECT_FALSE(balloon.Words().empty()) << label;
        EXPECT_FLOAT_EQ(balloon.TimeLeft(), c.shownFor) << label;
    }
    EXPECT_EQ(speakers.Balloons().size(), std::size(cases)) << "one balloon per anchor";
}

TEST_F(ShopkeeperBalloonsTest, TheEndlessShopkeeperSpeaksOnTheAttemptsCuesAndGreetsFirstVisitorsWithHerFirstLine) {
    EndlessEvents endless;
    speakers.ListenEndless(endless.shopkeeperCue);
    Node& anchor = Anchor("endlessKeeper");
    endless.shopkeeperCue.Emit("greeting", anchor);
    DialogueBalloonController& balloon = speakers.BalloonAt(anchor);
    // The settings are new, so this counts as a first visit and the exact line is known. A
    // purchase may draw any line of its list, so below only membership is checked. The second cue
    // uses the same anchor, which is why the same balloon reference shows the new words.
    EXPECT_EQ(balloon.Words(), DialogueLines::Authored().endlessShopGreetings.front());
    endless.shopkeeperCue.Emit("purchase", anchor);
    const auto& purchases = DialogueLines::Authored().endlessShopPurchases;
    EXPECT_NE(std::find(purchases.begin(), purchases.end(), balloon.Words()), purchases.end());
}

TEST_F(ShopkeeperBalloonsTest, TheSecondTrinketKeeperAnswersOnlyWhenTheMerchantLeavesHimALine) {
    Node& merchant = Anchor("merchant");
    Node& second = Anchor("second");
    // The fourth visit with the two-speaker greeting (roll 1), then a bag remark for one (roll 2).
    shell.settings.SetInt(DialogueController::TRINKET_VISITS, 3);
    random.PushInts({1, 2});
    // The merchant is cued before the second keeper in both rounds, because what he says decides
    // whether there is an answer. The two cues also use up the pushed rolls in order: 1 for the
    // greeting, 2 for the bag.
    speakers.Cue("trinket", "greeting", merchant);
    speakers.Cue("trinketSecond", "greeting", second);
    DialogueBalloonController& answer = speakers.BalloonAt(second);
    EXPECT_EQ(answer.Words(), dialogue.AllLines().diriraGreetings[0]);
    // The words are already set while the balloon waits. It is still Opening at 1.9 s and Open at
    // 2.1 s, which places the start of the answer at about 2 s.
    shell.Run(1.9);
    EXPECT_EQ(answer.GetState(), State::Opening) << "the answer waits for the greeting to land";
    shell.Run(0.2);
    EXPECT_EQ(answer.GetState(), State::Open);
    // Now 4.6 s in: an answer that starts at 2.0 s and lasts 2.5 s is over at 4.5 s. The check is
    // for not Open, so a balloon still closing passes as well.
    shell.Run(2.5);
    EXPECT_NE(answer.GetState(), State::Open) << "a short answer: 2.5 s";

    // Long enough for both greetings to end. The Closed state below then shows that the bag cue
    // opened nothing, not that an old answer ran out.
    shell.Run(10.0);
    speakers.Cue("trinket", "bagSelected", merchant);
    speakers.Cue("trinketSecond", "bagSelected", second);
    // The roll of 2 serves as the index into the bag remarks.
    EXPECT_EQ(speakers.BalloonAt(merchant).Words(), dialogue.AllLines().treasureNotOpenedBag[2]);
    EXPECT_EQ(answer.GetState(), State::Closed) << "the merchant spoke alone";
}

TEST_F(ShopkeeperBalloonsTest, AtTheInnReveduGreetsDuzorAnswersAndRevedusBanterFollowsTheGreeting) {
    Node& revedu = Anchor("revedu");
    Node& duzor = Anchor("duzor");
    random.PushInt(6);  // the banter's wait, 6 or 7 s
    // The four cues come at the same instant, so the order on screen comes from the waits alone:
    // Revedu's greeting at 0.5 s, Duzor's answer at 2.5 s and the banter at 6 s.
    speakers.Cue("inn", "greeting", revedu);
    speakers.Cue("innSecond", "greeting", duzor);
    speakers.Cue("inn", "banter", revedu);
    speakers.Cue("innSecond", "banter", duzor);
    const DialogueLines& lines = dialogue.AllLines();
    DialogueBalloonController& host = speakers.BalloonAt(revedu);
    DialogueBalloonController& regular = speakers.BalloonAt(duzor);
    EXPECT_EQ(host.Words(), lines.reveduGreetings[0]) << "the queued banter leaves the greeting alone";
    EXPECT_EQ(regular.Words(), lines.pennyGreetings[0]);
    shell.Run(0.55);
    EXPECT_EQ(host.GetState(), State::Open);
    EXPECT_EQ(regular.GetState(), State::Opening);
    shell.Run(2.0);
    EXPECT_EQ(regular.GetState(), State::Open) << "Duzor answers 2.5 s in";
    shell.Run(3.5);  // 6.05 s in
    EXPECT_EQ(host.GetState(), State::Open);
    EXPECT_EQ(host.Words(), lines.reveduBanter[0]) << "the first banter comes 6 s in";
    // Now 9.05 s in, 3 s after the banter began. Duzor followed the greeting by 2 s, so an answer
    // to the banter at the same distance would be showing by now.
    shell.Run(3.0);
    EXPECT_NE(regular.Words(), lines.reveduBanter[0]);
    EXPECT_NE(regular.GetState(), State::Open) << "the first banter is Revedu's alone";
}

TEST_F(ShopkeeperBalloonsTest, TheCardBackBuildingAnnouncesNewCardBacks) {
    Node& building = Anchor("building");
    speakers.SayCardBackNews(building);
    DialogueBalloonController& balloon = speakers.BalloonAt(building);
    EXPECT_EQ(balloon.GetState(), State::Opening);
    // Just past the half-second wait that the shops' undelayed greetings have too.
    shell.Run(0.55);
    EXPECT_EQ(balloon.GetState(), State::Open);
    const auto& lines = dialogue.AllLines().cardBackPopup;
    EXPECT_NE(std::find(lines.begin(), lines.end(), balloon.Words()), lines.end());
}

}  // namespace
}  // namespace delvyn
