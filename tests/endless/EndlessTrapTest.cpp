// The trap card's game on a manual clock: targets come up one by one at free places drawn by a
// scripted generator, shrink away over the trap's time unless tapped, and the share tapped in time
// decides the damage, the status and the score that reach the run.
#include "endless/EndlessCardTrapController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <vector>

#include "app/WorldBuilder.h"
#include "content/AssetStorage.h"
#include "content/StatusUtility.h"
#include "endless/EndlessLap.h"
#include "endless/EndlessTrapAutomation.h"
#include "platform/AutomationConsole.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/ScriptedRandom.h"
#include "run/EncounterCardLayout.h"
#include "support/RecordingSoundCues.h"
#include "../content/ContentFixtures.h"

namespace delvyn {
namespace {

constexpr int POISON = 5;  // the small catalogue's statuses by id
constexpr int FIRE = 1;
// Run advances in steps of this length, so timing checks keep about a frame of margin around a
// target's start or end.
constexpr float FRAME = 1.0f / 60.0f;

// A trap of `count` targets over these places, 1 s to shrink, 0.5 s apart.
std::shared_ptr<EndlessTrapCard> Trap(int count, int damage, int statusID, int score,
                                      std::vector<Vec2> places = {{0, 0}, {100, -150}, {-100, 150}}) {
    auto trap = std::make_shared<EndlessTrapCard>();
    trap->cardType = EndlessCardType::Trap;
    trap->trapID = 7;
    trap->damage = damage;
    trap->statusID = statusID;
    trap->scoreValue = score;
    trap->backgroundSprite = "insertbg_duvezor";
    trap->targetTime = 1.0f;
    trap->delayTime = 0.5f;
    trap->targetCount = count;
    trap->targetPositions = std::move(places);
    return trap;
}

class EndlessTrapTest : public testing::Test {
protected:
    EndlessTrapTest() {
        WorldBuilder build(world, {clock, random, settings});
        build.WithEngine();
        engine = &build.GetEngine();
        // The time moved on the manual clock should reach the engine uncut, including the single
        // long frame one test steps through.
        engine->SetClampDelta(false);
        scene = &build.GetScene();
        catalogue = &world.Add<AssetStorage>(settings, random, clock, "1.0.0");
        EXPECT_TRUE(catalogue->LoadDocument(test::SmallContent()));
        // From here on draws come from the script, so a test has to push one number per target
        // that finds a place, or switch strictness off to use the seeded generator.
        random.SetStrict(true);
        card = &EncounterCardLayout::Build(scene->Root(), "card");
        // The trap gets a freshly added area on the card, while the backdrop is one the card
        // layout already built. Tests later find both again by name under the card.
        trap = std::make_unique<EndlessCardTrapController>(card->AddChild("trapArea"),
                                                           *card->FindChild("insertBackground"), world.Get<TweenRunner>(),
                                                           random, sounds, *catalogue, icons);
    }

    // Springs the trap; the outcome lands in `outcome`, and every report is counted.
    void Spring(std::shared_ptr<const EndlessTrapCard> record, bool isTutorial = false,
                const EndlessLap& lap = EndlessLap{}) {
        // Setup has to come first: it lays out the places and clears the previous game, and the
        // start then brings up the first target at once.
        trap->Setup(std::move(record), lap);
        trap->StartTrapTargets(isTutorial, [this](const DamageResult& result) {
            // Counted as well as stored, because a second report with the same result would
            // otherwise go unnoticed.
            ++reports;
            outcome = result;
        });
    }

    // Frame by frame, as the window would.
    void Run(double seconds) {
        world.MakeCurrent();
        // The callback moves the manual clock, which does not advance by itself, and the engine is
        // stepped frame by frame over the same time.
        engine->RunFor(
            seconds, [this](double s) { clock.Advance(s); }, FRAME);
    }
    // Taps the canvas where the target that came up index-th sits, as a finger would.
    void TapOnScreen(int index) {
        // Live positions are already in canvas coordinates, so they can be tapped directly. If the
        // target is not up, nothing is queued and only the frame passes.
        for (const auto& live : trap->LiveTargets()) {
            if (live.index == index) engine->QueueTap(live.position.x, live.position.y);
        }
        // The tap is handled when the engine steps, so it costs one frame. Later waits of 0.5 s
        // therefore end slightly after the next target is due, not before it.
        Run(FRAME);
    }
    std::vector<int> LiveIndices() const {
        std::vector<int> indices;
        for (const auto& live : trap->LiveTargets()) indices.push_back(live.index);
        return indices;
    }

    // The clock, settings and generator are handed to the world, so they are declared before it
    // and outlive it.
    ManualClock clock;
    MemoryKeyValueStore settings;
    ScriptedRandom random{5};
    World world;
    // These pointers own nothing. They are filled in by the constructor, because the objects exist
    // only once the world has been built.
    Engine* engine = nullptr;
    Scene* scene = nullptr;
    AssetStorage* catalogue = nullptr;
    StatusUtility icons;
    test::RecordingSoundCues sounds;
    Node* card = nullptr;
    // Declared after the world, sounds and icons it was given, so it is destroyed before them.
    std::unique_ptr<EndlessCardTrapController> trap;
    int reports = 0;
    // Empty until a report arrives, so a test has to establish that one came before reading
    // through it.
    std::optional<DamageResult> outcome;
};

TEST_F(EndlessTrapTest, SetupShowsTheDamageAtThisLapTheStatusAndTheBackdrop) {
    EndlessSteps steps;
    steps.ENEMY_DAMAGE_MOD = 10;
    // Lap 2 adds the damage step twice: 12 + 2 × 10 = 32. The default lap further down adds
    // nothing and shows the plain 12.
    trap->Setup(Trap(3, 12, POISON, 150), EndlessLap(steps, 2));
    EXPECT_EQ(card->Find("trapArea/damageArea/damageText")->GetText()->Text(), "32");
    Node* status = card->Find("trapArea/damageArea/damageStatusIcon");
    EXPECT_TRUE(status->ActiveSelf());
    EXPECT_EQ(status->GetImage()->sprite, icons.GetStatusSpriteByStatusType(StatusType::Poison).name);
    EXPECT_EQ(card->FindChild("insertBackground")->GetImage()->sprite, "insertbg_duvezor");
    EXPECT_TRUE(trap->disarmedList.empty());
    // Setup makes the places available but draws none of them; drawing begins with the start.
    EXPECT_EQ(trap->remainingLocations.size(), 3u);

    trap->Setup(Trap(3, 12, 0, 150), EndlessLap{});
    EXPECT_EQ(card->Find("trapArea/damageArea/damageText")->GetText()->Text(), "12");
    EXPECT_FALSE(status->ActiveSelf()) << "a trap without a status shows none";
}

TEST_F(EndlessTrapTest, TargetsComeUpDelayTimeApartAtFreePlacesAndShrinkWithASineEaseIn) {
    random.PushInts({1, 0, 0});  // of 3 places the second, then the first of the two left, then the last
    Spring(Trap(3, 12, POISON, 150));
    ASSERT_EQ(trap->LiveTargets().size(), 1u) << "the first target comes up at once";
    EXPECT_EQ(trap->LiveTargets()[0].position.x, Scene::CANVAS_WIDTH / 2 + 100);
    EXPECT_EQ(trap->LiveTargets()[0].position.y, Scene::CANVAS_HEIGHT / 2 - 150);
    EXPECT_FLOAT_EQ(trap->LiveTargets()[0].scale, EndlessTargetController::START_SCALE);

    // Ends one frame before the second target is due. The first has then run about 0.483 s and its
    // scale is near 0.580, against 0.566 at the exact half, which the tolerance of 0.02 covers.
    Run(0.5 - FRAME);
    EXPECT_EQ(LiveIndices(), (std::vector<int>{0}));
    // Half way through its time, a sine ease-in has taken 1 - cos(π/4) of the way.
    EXPECT_NEAR(trap->LiveTargets()[0].scale, 0.8f * std::cos(std::numbers::pi_v<float> / 4), 0.02f);
    // Two frames carry the time from just before 0.5 s to just after it, so the second target is
    // up.
    Run(2 * FRAME);
    EXPECT_EQ(LiveIndices(), (std::vector<int>{0, 1}));
    // Now just past 1 s: the first target's time is over and the third has come up at the same
    // moment.
    Run(0.5);
    EXPECT_EQ(LiveIndices(), (std::vector<int>{1, 2})) << "the first shrank away after 1 s";
    EXPECT_TRUE(trap->remainingLocations.empty());

    // A target that shrank away keeps its node, unlike a tapped one, so all three places can still
    // be read in the order they were drawn. These are offsets within the trap area, not canvas
    // positions.
    std::vector<std::pair<float, float>> used;
    for (const auto& target : card->FindChild("trapArea")->FindChild("targets")->Children()) {
        used.emplace_back(target->Position().x, target->Position().y);
    }
    EXPECT_EQ(used, (std::vector<std::pair<float, float>>{{100, -150}, {0, 0}, {-100, 150}}));
    std::vector<int> ranges;
    for (const auto& roll : random.Rolls()) ranges.push_back(static_cast<int>(roll.max));
    EXPECT_EQ(ranges, (std::vector<int>{3, 2, 1})) << "each draw is from the places still free";
}

TEST_F(EndlessTrapTest, AsManyTargetsAsPlacesTakeEveryPlaceOnce) {
    random.SetStrict(false);  // the seeded generator draws
    std::vector<Vec2> places;
    // Lays out a three by three grid with x at -100, 0 and 100 and y at -150, 0 and 150; for
    // example i = 5 gives (100, 0).
    for (int i = 0; i < 9; ++i)
        places.push_back({static_cast<float>(i % 3) * 100 - 100, static_cast<float>(i / 3) * 150 - 150});
    // The tutorial form keeps untapped targets from shrinking, so all nine are still up together.
    // The last is due after 8 × 0.5 = 4 s, within the 4.5 s run.
    Spring(Trap(9, 12, POISON, 150, places), true);
    Run(9 * 0.5);
    ASSERT_EQ(trap->LiveTargets().size(), 9u);
    std::vector<std::pair<float, float>> used, all;
    for (const auto& target : card->Find("trapArea/targets")->Children()) {
        used.emplace_back(target->Position().x, target->Position().y);
    }
    for (const Vec2& place : places) all.emplace_back(place.x, place.y);
    // The draw order depends on the generator, so both lists are sorted and only the set of places
    // is compared.
    std::sort(used.begin(), used.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(used, all);
}

TEST_F(EndlessTrapTest, ATargetWithNoPlaceLeftCountsAsMissed) {
    // Two numbers are enough for three targets: the third finds no free place and therefore makes
    // no draw.
    random.PushInts({0, 0});
    Spring(Trap(3, 12, 0, 150, {{-60, 0}, {60, 0}}));
    TapOnScreen(0);
    Run(0.5);
    TapOnScreen(1);
    Run(0.5);
    ASSERT_EQ(reports, 1) << "the game still ends";
    // The third entry is a miss though no target was shown for it. One third untapped gives 12 / 3
    // = 4 damage, and two thirds tapped give 100 of the 150 points.
    EXPECT_EQ(trap->disarmedList, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(outcome->damage, 4);
    EXPECT_EQ(outcome->points, 100);
}

TEST_F(EndlessTrapTest, EveryTargetTappedInTimeDisarmsTheTrapForTheFullScore) {
    random.PushInts({0, 0, 0});
    Spring(Trap(3, 12, POISON, 150));
    TapOnScreen(0);
    Run(0.5);
    TapOnScreen(1);
    Run(0.5);
    // Two of three targets are settled here, yet nothing is reported: the outcome waits for the
    // last one.
    EXPECT_EQ(reports, 0);
    TapOnScreen(2);
    ASSERT_EQ(reports, 1);
    EXPECT_EQ(trap->disarmedList, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(outcome->damage, 0);
    EXPECT_EQ(outcome->points, 150);
    EXPECT_EQ(outcome->appliedStatus, nullptr);
    EXPECT_EQ(outcome->status, nullptr);
    EXPECT_EQ(sounds.Names(), (std::vector<std::string>(3, EndlessTargetController::CLICK_SOUND)))
        << "a click per target and nothing for a harmless trap";
    EXPECT_EQ(card->FindChild("trapArea")->FindChild("targets")->ChildCount(), 0u) << "tapped targets are removed";
}

// One row of inputs and the outcome they should give. The expected sounds leave out the clicks,
// which are checked separately against the number of taps.
struct ShareCase {
    const char* name;
    std::vector<bool> tapped;  // per target, in the order they come up
    int damage, statusID, score;
    int expectedDamage, expectedPoints;
    bool expectStatus;
    std::vector<std::string> expectedOutcomeSound;
};

class EndlessTrapShareTest : public EndlessTrapTest, public testing::WithParamInterface<ShareCase> {};

TEST_P(EndlessTrapShareTest, TheUntappedShareIsTakenAsDamageAndTheTappedShareScores) {
    const ShareCase& c = GetParam();
    const int count = static_cast<int>(c.tapped.size());
    std::vector<Vec2> places;
    for (int i = 0; i < count; ++i) places.push_back({static_cast<float>(i * 60 - 120), 0});
    // Drawing 0 takes the first place still free, so target i sits at place i and the places never
    // overlap.
    for (int i = 0; i < count; ++i) random.PushInt(0);
    Spring(Trap(count, c.damage, c.statusID, c.score, places));
    // Target i comes up about when its turn in this loop begins, so a tap falls well inside its
    // one second of life.
    for (int i = 0; i < count; ++i) {
        if (c.tapped[static_cast<size_t>(i)]) TapOnScreen(i);
        Run(0.5);
    }
    // The last target has been up for at least 0.5 s by now, so another second sees it out.
    Run(1.0);  // the untapped ones shrink away
    ASSERT_EQ(reports, 1);
    // One entry per target in the order they finished: taps at once, misses when they vanish.
    ASSERT_EQ(trap->disarmedList.size(), c.tapped.size());
    // Only the totals are compared, because the order can differ: with taps on the first and third
    // of three, the second vanishes last and the list reads true, true, false.
    EXPECT_EQ(std::count(trap->disarmedList.begin(), trap->disarmedList.end(), true),
              std::count(c.tapped.begin(), c.tapped.end(), true));
    EXPECT_EQ(outcome->damage, c.expectedDamage);
    EXPECT_EQ(outcome->points, c.expectedPoints);
    // The status is not shared out like the damage: any untapped target brings it whole, and the
    // recorded outcome names the same status id.
    if (c.expectStatus) {
        ASSERT_NE(outcome->appliedStatus, nullptr);
        EXPECT_EQ(outcome->appliedStatus->StatusID, c.statusID);
    } else {
        EXPECT_EQ(outcome->appliedStatus, nullptr);
    }
    std::vector<std::string> outcomeSounds;
    for (const std::string& name : sounds.Names()) {
        if (name != EndlessTargetController::CLICK_SOUND) outcomeSounds.push_back(name);
    }
    EXPECT_EQ(outcomeSounds, c.expectedOutcomeSound);
    EXPECT_EQ(sounds.Count(EndlessTargetController::CLICK_SOUND),
              static_cast<int>(std::count(c.tapped.begin(), c.tapped.end(), true)));
}

// Fractions of damage round up: one tap of four leaves 3/4 × 10 = 7.5, taken as 8, while the
// tapped quarter scores 200 / 4 = 50.
INSTANTIATE_TEST_SUITE_P(
    Shares, EndlessTrapShareTest,
    testing::Values(
        // x = 2/3: ⌈13 ÷ 3⌉ = 5 damage, ⌈2/3 × 160⌉ = 107 points, and the status, with no roll.
        ShareCase{"TwoOfThree", {true, false, true}, 13, POISON, 160, 5, 107, true, {"status:Poison"}},
        // Exactly a third of 12 is 4: the share is counted exactly, never 5 from rounding.
        ShareCase{"TwoOfThreeExact", {true, true, false}, 12, FIRE, 150, 4, 100, true, {"status:Fire"}},
        ShareCase{"NoneTapped", {false, false, false}, 12, POISON, 150, 12, 0, true, {"status:Poison"}},
        // No status: the sword's hit sounds instead.
        ShareCase{"OneOfFourWithoutStatus", {false, true, false, false}, 10, 0, 200, 8, 50, false, {"hit:Sword"}},
        ShareCase{"AllTappedWithoutStatus", {true, true}, 10, 0, 200, 0, 200, false, {}},
        // A trap of no damage and no status that is missed: nothing hurts, nothing sounds.
        ShareCase{"HarmlessMiss", {false}, 0, 0, 90, 0, 0, false, {}}),
    [](const testing::TestParamInfo<ShareCase>& info) { return std::string(info.param.name); });

TEST_F(EndlessTrapTest, ATapAfterTheTargetShrankAwayDisarmsNothing) {
    random.PushInts({0});
    Spring(Trap(1, 12, POISON, 150, {{0, 0}}));
    // Remembered now, because the position can no longer be read from the live targets once this
    // one has gone.
    const Vec2 where = trap->LiveTargets().at(0).position;
    // One frame past the target's second is enough for the miss to be recorded and, with a single
    // target, for the game to end.
    Run(1.0 + FRAME);
    ASSERT_EQ(reports, 1);
    EXPECT_EQ(trap->disarmedList, (std::vector<bool>{false}));
    EXPECT_FALSE(trap->TapTarget(0)) << "a target that is gone cannot be tapped";
    engine->QueueTap(where.x, where.y);
    Run(FRAME);
    // The late tap must neither turn the miss into a disarm nor cause a second report.
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(trap->disarmedList, (std::vector<bool>{false}));
    EXPECT_EQ(outcome->damage, 12);
    EXPECT_EQ(sounds.Count(EndlessTargetController::CLICK_SOUND), 0);
}

TEST_F(EndlessTrapTest, ATapInTheFrameWhereTheTargetWouldVanishIsOneDisarmOnly) {
    random.PushInts({0});
    Spring(Trap(1, 12, POISON, 150, {{0, 0}}));
    const Vec2 where = trap->LiveTargets().at(0).position;
    // Leaves the target one frame from its end, still above zero scale and so still tappable.
    Run(1.0 - FRAME);
    ASSERT_GT(trap->LiveTargets().at(0).scale, 0.0f);
    // One long frame that passes the target's end, with the tap queued for its start.
    engine->QueueTap(where.x, where.y);
    // Stepped by hand, since Run would cut this time into single frames. The tap and the end of
    // the shrinking then fall in the same step, and the tap has to win.
    clock.Advance(3 * FRAME);
    engine->Step();
    // Extra time for a late miss to show itself, as a second report or a second entry in the list.
    Run(1.0);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(trap->disarmedList, (std::vector<bool>{true}));
    EXPECT_EQ(outcome->damage, 0);
    EXPECT_FALSE(trap->TapTarget(0)) << "a disarmed target does not report again";
    EXPECT_EQ(trap->disarmedList.size(), 1u);
}

TEST_F(EndlessTrapTest, InTutorialFormTargetsWaitFullSizedForTheirTap) {
    random.PushInts({0, 0});
    Spring(Trap(2, 12, POISON, 150, {{-60, 0}, {60, 0}}), true);
    // Far longer than the one second a target normally lasts, while the second target still comes
    // up after its usual delay.
    Run(30.0);
    ASSERT_EQ(LiveIndices(), (std::vector<int>{0, 1}));
    for (const auto& live : trap->LiveTargets()) EXPECT_FLOAT_EQ(live.scale, EndlessTargetController::START_SCALE);
    EXPECT_EQ(reports, 0);
    // Tapping by number goes straight to the controller without a screen position. The first call
    // disarms the target and the second finds nothing to tap.
    EXPECT_TRUE(trap->TapTarget(1));
    EXPECT_FALSE(trap->TapTarget(1));
    // Taken in reverse order on purpose of the check: the game ends once both are settled,
    // whichever went first.
    TapOnScreen(0);
    ASSERT_EQ(reports, 1);
    EXPECT_EQ(outcome->damage, 0);
    EXPECT_EQ(outcome->points, 150);
}

TEST_F(EndlessTrapTest, SettingUpAgainClearsAnUnfinishedTrapWithoutAReport) {
    random.PushInts({0, 0});
    Spring(Trap(2, 12, POISON, 150));
    // Both targets are up and the first is partly shrunk, so there is animation under way and an
    // unreported game to discard.
    Run(0.6);
    ASSERT_EQ(trap->LiveTargets().size(), 2u);
    trap->Setup(Trap(2, 12, POISON, 150), EndlessLap{});
    EXPECT_TRUE(trap->LiveTargets().empty());
    EXPECT_EQ(card->Find("trapArea/targets")->ChildCount(), 0u);
    // Longer than the old targets and delay had left, so anything still scheduled would have
    // reported by now.
    Run(3.0);
    EXPECT_EQ(reports, 0) << "the old game's targets and timing are gone";
}

TEST_F(EndlessTrapTest, AHeadlessPlayerSeesTheLiveTargetsAndTapsThemByNumber) {
    AutomationConsole console(*engine, *scene, settings, [this](double s) { clock.Advance(s); });
    // The command looks this up through a reference on each call, so setting it later makes the
    // trap available without registering again.
    EndlessCardTrapController* inPlay = nullptr;
    EndlessTrapAutomation::Register(console, [&inPlay] { return inPlay; });
    const auto Answer = [&console](const std::string& line) { return nlohmann::json::parse(console.HandleLine(line)); };

    EXPECT_EQ(Answer(R"({"cmd":"tapTrapTarget","index":0})")["error"], "No trap is being played.");
    inPlay = trap.get();
    random.PushInts({0, 0});
    Spring(Trap(2, 12, POISON, 150, {{0, 0}, {60, 0}}));
    Run(0.5);
    const nlohmann::json state = EndlessTrapAutomation::State(*trap);
    EXPECT_EQ(state["targetCount"], 2);
    ASSERT_EQ(state["targets"].size(), 2u);
    EXPECT_EQ(state["targets"][1]["index"], 1);
    EXPECT_EQ(state["targets"][1]["x"], Scene::CANVAS_WIDTH / 2 + 60);
    EXPECT_EQ(state["targets"][1]["y"], Scene::CANVAS_HEIGHT / 2);
    // The second target has only just come up after 0.5 s, so it has hardly begun to shrink.
    EXPECT_NEAR(state["targets"][1]["scale"].get<float>(), EndlessTargetController::START_SCALE, 0.01f) << "just up";

    EXPECT_EQ(Answer(R"({"cmd":"tapTrapTarget","index":1})")["ok"], true);
    EXPECT_EQ(Answer(R"({"cmd":"tapTrapTarget","index":1})")["error"], "Trap target 1 is not up.");
    EXPECT_EQ(Answer(R"({"cmd":"tapTrapTarget"})")["ok"], false);
    // Lists finished targets only, so the one still shrinking has no entry yet.
    EXPECT_EQ(EndlessTrapAutomation::State(*trap)["disarmed"], nlohmann::json::array({true}));
    // The untapped first target runs out during this second: half of the targets missed gives 12 /
    // 2 = 6 damage.
    Run(1.0);
    ASSERT_EQ(reports, 1);
    EXPECT_EQ(outcome->damage, 6);
}

}  // namespace
}  // namespace delvyn
