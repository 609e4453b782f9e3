// Which moments start which walk-through, for whom, and what the device remembers: the campaign
// ones only for a level-1 player, the endless ones only before the first endless attempt counts,
// each endless key written when its walk-through starts or, for the trap and the runebook, when it
// ends, so a game closed halfway leaves it unwritten and the screen announces it again.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "endless/EndlessEvents.h"
#include "platform/Scene.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "run/GameflowController.h"
#include "run/RunEvents.h"
#include "town/TownEvents.h"
#include "tutorial/TutorialCues.h"
#include "tutorial/TutorialPopupController.h"
#include "tutorial/TutorialSequences.h"

namespace delvyn {
namespace {

// Public: the tables of moments below reach into the fixture.
class TutorialCuesTest : public testing::Test {
public:
    TutorialCuesTest() {
        // Ten nodes, because the runebook's moment needs a list of ten; the first endless attempt
        // takes nine and the runebook button, nodes[9], as an argument of its own.
        for (int i = 0; i < 10; ++i) nodes.push_back(&scene.Root().AddChild("node" + std::to_string(i)));
        Launch();
    }

    // The game as it opens on this device: a new guide and a new listener over the same settings.
    void Launch() {
        // The listener goes first because it was built over the guide that the next line destroys.
        // The settings and the event objects stay, as they would on a device where the game is
        // opened again.
        cues.reset();
        tutorials = std::make_unique<TutorialPopupController>(scene);
        // The lambdas read level and attempts when they are called, so a test may change either
        // after Launch.
        cues = std::make_unique<TutorialCues>(*tutorials, settings,
                                              TutorialCues::PlayerView{[this] { return level; },
                                                                       [this] { return attempts; }});
        cues->ListenToTown(town);
        cues->ListenToRun(run);
        cues->ListenToEndless(endless);
    }
    // The count must not exceed the ten nodes, or the range would run past the end of the vector.
    std::vector<Node*> First(size_t count) const { return {nodes.begin(), nodes.begin() + static_cast<long>(count)}; }
    // Empty when nothing runs, so one comparison covers both the right walk-through and none.
    std::string Running() const { return tutorials->IsRunning() ? tutorials->SequenceName() : ""; }
    // Taps through the dimming until the walk-through ends or waits for its screen.
    void TapThrough() {
        // The shown step is null once the walk-through has ended, and a step without an active
        // overlay waits for its screen; either stops the loop. The Advance after each move lets
        // the next step come up before the condition reads it.
        while (tutorials->ShownStep() && tutorials->ShownStep()->isOverlayActive) {
            tutorials->MoveToNextStep();
            tutorials->Advance(0.0f, 1.0f);
        }
    }
    // Unlike TapThrough, this also pushes past the steps that wait for their screen, without any
    // signal from it.
    void Finish() {
        while (tutorials->IsRunning()) {
            tutorials->MoveToNextStep();
            tutorials->Advance(0.0f, 1.0f);
        }
    }

    Scene scene;
    MemoryKeyValueStore settings;
    TownEvents town;
    RunEvents run;
    EndlessEvents endless;
    // With these defaults both the campaign and the endless moments may start; a test changes one
    // of them to close a group off.
    int level = 1;
    int attempts = 0;
    std::vector<Node*> nodes;
    std::unique_ptr<TutorialPopupController> tutorials;
    // Declared last so that it is destroyed first, while the guide, the settings and the events it
    // was built over still exist.
    std::unique_ptr<TutorialCues> cues;
};

TEST_F(TutorialCuesTest, EachCampaignMomentStartsItsWalkThroughForALevelOnePlayerOnly) {
    struct Case {
        std::function<void(TutorialCuesTest&)> emit;
        const char* sequence;
    };
    // The lists carry as many nodes as each moment needs: three for the dungeon selection, eight
    // for the first dungeon. The loot screen's moment passes no node at all and must start its
    // walk-through all the same.
    const std::vector<Case> cases = {
        {[](TutorialCuesTest& t) { t.town.firstVisit.Emit(*t.nodes[0], *t.nodes[1], *t.nodes[2]); }, "FirstTimeInTown"},
        {[](TutorialCuesTest& t) { t.town.firstTimeBack.Emit(t.First(3), t.First(1)); }, "FirstTimeBack"},
        {[](TutorialCuesTest& t) { t.town.firstDungeonSelect.Emit(t.First(3)); }, "FirstTimeDungeonSelect"},
        {[](TutorialCuesTest& t) { t.run.dungeonTutorialStarted.Emit(t.First(8)); }, "FirstTimeInDungeon"},
        {[](TutorialCuesTest& t) { t.run.firstTime.Emit(GameflowController::FIRST_TIME_ENEMY, t.nodes[0]); },
         "FirstEnemy"},
        {[](TutorialCuesTest& t) { t.run.firstTime.Emit(GameflowController::FIRST_TIME_LOOT, t.nodes[0]); }, "FirstLoot"},
        {[](TutorialCuesTest& t) { t.run.firstTime.Emit(GameflowController::FIRST_TIME_REST, t.nodes[0]); }, "FirstRest"},
        {[](TutorialCuesTest& t) { t.run.firstTime.Emit(GameflowController::FIRST_TIME_COMPLETE, t.nodes[0]); },
         "FirstCompleteDungeon"},
        {[](TutorialCuesTest& t) { t.run.firstTime.Emit("FIRST_TIME_LOOT_SCREEN", nullptr); }, "FirstLootScreen"},
    };
    for (const Case& c : cases) {
        for (int playerLevel : {1, 2}) {
            level = playerLevel;
            // A new guide for each pass, so a walk-through left running by the pass before cannot
            // be taken for this one's.
            Launch();
            c.emit(*this);
            EXPECT_EQ(Running(), playerLevel == 1 ? c.sequence : "") << c.sequence << " at level " << playerLevel;
        }
    }
}

TEST_F(TutorialCuesTest, TheGoldenNewsReachesEveryLevelInDezivsVoice) {
    level = 7;
    run.firstGoldenEnemy.Emit();
    EXPECT_EQ(Running(), "FirstGolden");
    EXPECT_EQ(tutorials->Character(), TutorialCharacter::Deziv);
    run.allGoldenEnemies.Emit();
    // TapThrough stops at a step that waits for its screen, so reaching the end shows that no such
    // step was left after the replacement.
    TapThrough();
    EXPECT_FALSE(tutorials->IsRunning()) << "the card-back news replaced the second golden step";
}

TEST_F(TutorialCuesTest, TheScreensMoveTheWalkThroughOnThroughTheirStepSignals) {
    town.firstVisit.Emit(*nodes[0], *nodes[1], *nodes[2]);
    TapThrough();
    // The index counts from zero: three taps pass steps 0 to 2, and step 3 waits for the portal.
    EXPECT_EQ(tutorials->CurrentIndex(), 3u);
    EXPECT_EQ(tutorials->LiftedObjects(), (std::vector<Node*>{nodes[0], nodes[1], nodes[2]}))
        << "the portal and its two effects";
    town.tutorialStepDone.Emit();
    EXPECT_FALSE(tutorials->IsRunning());

    // Eight objects are enough to start this walk-through; the ninth, nodes[8], is the deck's
    // cards, lifted in the last step beside nodes[5] and nodes[4].
    run.dungeonTutorialStarted.Emit(First(9));
    TapThrough();
    EXPECT_EQ(tutorials->CurrentIndex(), 7u);
    EXPECT_EQ(tutorials->LiftedObjects(), (std::vector<Node*>{nodes[5], nodes[4], nodes[8]}))
        << "dare, the deck's button and the deck's cards";
    run.tutorialStepDone.Emit();
    EXPECT_FALSE(tutorials->IsRunning()) << "dare ends the first dungeon's walk-through";
}

TEST_F(TutorialCuesTest, AScreenThatHandsOverTooFewObjectsStartsNothing) {
    // Each list is one short of the number that starts the same moment elsewhere in these tests: 7
    // for 8, 8 for 9, 9 for 10 and 2 for 3. Level and attempts keep their defaults, so the count
    // is the one thing that holds them back.
    run.dungeonTutorialStarted.Emit(First(7));
    endless.firstTimeInEndless.Emit(First(8), *nodes[9]);
    endless.firstRunebook.Emit(First(9));
    town.firstDungeonSelect.Emit(First(2));
    EXPECT_FALSE(tutorials->IsRunning());
}

TEST_F(TutorialCuesTest, EveryEndlessMomentStartsItsWalkThroughOnlyBeforeAnAttemptCounts) {
    struct Case {
        std::function<void(TutorialCuesTest&)> emit;
        const char* sequence;
    };
    const std::vector<Case> cases = {
        {[](TutorialCuesTest& t) { t.endless.firstTimeInEndless.Emit(t.First(9), *t.nodes[9]); }, "FirstTimeInEndless"},
        {[](TutorialCuesTest& t) { t.endless.firstRunebook.Emit(t.First(10)); }, "FirstRunebook"},
        {[](TutorialCuesTest& t) { t.endless.firstTrap.Emit(*t.nodes[0]); }, "FirstTrap"},
        {[](TutorialCuesTest& t) { t.endless.firstGlow.Emit(*t.nodes[0], *t.nodes[1]); }, "FirstGlow"},
        {[](TutorialCuesTest& t) { t.endless.firstShop.Emit(*t.nodes[0]); }, "FirstShopTutorial"},
    };
    for (const Case& c : cases) {
        for (int made : {0, 1}) {
            attempts = made;
            // Some walk-throughs write their key as they start, so the settings are emptied to
            // give each pass a device that remembers nothing.
            settings.Clear();
            Launch();
            c.emit(*this);
            EXPECT_EQ(Running(), made == 0 ? c.sequence : "") << c.sequence << " after " << made << " attempts";
        }
    }
}

TEST_F(TutorialCuesTest, TheFirstAttemptWalksFromTheTopBarIntoTheRunebookAndClosingTheBookIsRemembered) {
    endless.firstTimeInEndless.Emit(First(9), *nodes[9]);
    TapThrough();
    EXPECT_EQ(tutorials->CurrentIndex(), 6u);
    EXPECT_EQ(tutorials->LiftedObjects(), std::vector<Node*>{nodes[9]}) << "the runebook button";
    // The step signal and the book's own moment arrive back to back, with no Advance between them,
    // as when the button opens the book. The runebook's walk-through must still be the one running
    // after the next Advance.
    endless.tutorialStepDone.Emit();
    endless.firstRunebook.Emit(First(10));
    tutorials->Advance(0.0f, 1.0f);
    EXPECT_EQ(Running(), "FirstRunebook");
    EXPECT_EQ(settings.GetInt(TutorialCues::OPENED_RUNEBOOK_FIRST, 0), 0);
    TapThrough();
    EXPECT_EQ(tutorials->LiftedObjects(), std::vector<Node*>{nodes[1]}) << "the first slot, waiting for its tap";

    Launch();  // closed with the book open: the key is unwritten, so the book announces it again
    EXPECT_EQ(settings.GetInt(TutorialCues::OPENED_RUNEBOOK_FIRST, 0), 0);
    endless.firstRunebook.Emit(First(10));
    EXPECT_EQ(Running(), "FirstRunebook");
    // Goes past the slot that waits for its tap as well, since the key is written at the end of
    // the walk-through and not before.
    Finish();
    EXPECT_EQ(settings.GetInt(TutorialCues::OPENED_RUNEBOOK_FIRST, 0), 1);
}

TEST_F(TutorialCuesTest, TheGlowAndTheShopAreRememberedAsTheyStartAndTheTrapAsItsGameEnds) {
    // Neither this walk-through nor the shop's is finished: each key is checked right after its
    // moment, and the next moment simply takes over the guide.
    endless.firstGlow.Emit(*nodes[0], *nodes[1]);
    EXPECT_EQ(settings.GetInt(TutorialCues::GLOW_FIRST, 0), 1);
    endless.firstShop.Emit(*nodes[2]);
    EXPECT_EQ(settings.GetInt(TutorialCues::SHOP_FIRST, 0), 1);
    endless.firstTrap.Emit(*nodes[3]);
    EXPECT_EQ(Running(), "FirstTrap") << "the latest moment's walk-through is the one set up";

    Launch();  // closed with the trap's game under way: its key is still unwritten
    EXPECT_EQ(settings.GetInt(TutorialCues::TRAP_FIRST, 0), 0);
    endless.firstTrap.Emit(*nodes[3]);
    endless.tutorialStepDone.Emit();  // the trap game is over
    EXPECT_FALSE(tutorials->IsRunning());
    EXPECT_EQ(settings.GetInt(TutorialCues::TRAP_FIRST, 0), 1);

    // The next first attempt (the last one was left without a death or a flight) clears them all.
    endless.firstTimeInEndless.Emit(First(9), *nodes[9]);
    // The default of -1 tells a key that was written as 0 from one that is absent, so this checks
    // that the new attempt stores a zero under each key.
    for (const char* key : {TutorialCues::OPENED_RUNEBOOK_FIRST, TutorialCues::TRAP_FIRST, TutorialCues::GLOW_FIRST,
                            TutorialCues::SHOP_FIRST}) {
        EXPECT_EQ(settings.GetInt(key, -1), 0) << key;
    }
}

}  // namespace
}  // namespace delvyn
