// The runebook as the player sees and taps it: the slots, the rune page, the row of working runes
// and the ready glows in every rune state, activation from the page only, the first attempt's
// tutorial moments, and the console's reader and taps.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/WorldBuilder.h"
#include "endless/EndlessEvents.h"
#include "endless/EndlessRunebookController.h"
#include "endless/InvisibilityRune.h"
#include "endless/LifeStealRune.h"
#include "endless/MarkOfLifeRune.h"
#include "endless/Runebook.h"
#include "endless/RunebookAutomation.h"
#include "endless/SpikesRune.h"
#include "platform/AutomationConsole.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/SeededRandom.h"
#include "support/RecordingSoundCues.h"
#include "ui/PopupStack.h"
#include "ui/UiKit.h"

namespace delvyn::test {
namespace {

// Fills the fields shared by the rune kinds; the caller then sets the description and the kind's
// own number. The charging picture's name is derived from the ready one, so "rune_leechmark" gives
// "rune_leechmark_charging", which the slot and row tests look for.
template <class Kind>
std::shared_ptr<Kind> MakeRune(const std::string& name, const std::string& picture, int level, int duration,
                               int chargeTime, const std::string& colour) {
    auto rune = std::make_shared<Kind>();
    rune->displayName = name;
    rune->level = level;
    rune->duration = duration;
    rune->chargeTime = chargeTime;
    rune->readyImage = picture;
    rune->chargingImage = picture + "_charging";
    rune->activeGlow = "rune_glow_active";
    rune->outerglowColor = colour;
    return rune;
}

// Level 2, two uses, three cards to recharge. The text puts {1} before {0}, so a page that filled
// places by position instead of by number would swap the 2 and the 40.
std::shared_ptr<InvisibilityRune> Veilstep() {
    auto rune = MakeRune<InvisibilityRune>("Deep Veilstep", "rune_veilstep", 2, 2, 3, "#B8C7FF");
    rune->description = "Each of the next {1} enemy blows has a {0}% chance to pass straight through you.";
    rune->dodgeChance = 40;
    return rune;
}
std::shared_ptr<SpikesRune> Thornwall() {
    // The charge time of 1234 is large enough to need a thousands separator, and the colour
    // carries a fourth pair of digits, so the tint check covers more than plain six-digit colours.
    auto rune = MakeRune<SpikesRune>("Thornwall", "rune_thornwall", 1, 3, 1234, "#D9D2C580");
    rune->description = "{0} damage to the next {1} enemies";
    rune->damagePerEnemy = 8;
    return rune;
}
std::shared_ptr<LifeStealRune> Leechmark() {
    // Three uses and a charge time of 5: the tests spend the uses and then count the five cards
    // down.
    auto rune = MakeRune<LifeStealRune>("Leechmark", "rune_leechmark", 1, 3, 5, "#C8102E");
    rune->description = "{0}% for {1} blows";
    rune->stealPercent = 0.25f;
    return rune;
}

// Dereferences the parse result without a check, so it must be given only text that reads as a
// colour.
Color Hex(const std::string& text) { return *Color::FromHex(text); }

class RunebookPagesTest : public testing::Test {
protected:
    RunebookPagesTest() {
        WorldBuilder build(world, {clock, random, settings});
        build.WithEngine();
        build.WithPopups();
        engine = &build.GetEngine();
        engine->SetClampDelta(false);
        scene = &build.GetScene();
        table = &UiKit::Screen(scene->Root(), "endless");
        // Stands in for the button on the endless player's card.
        button = &UiKit::Icon(*table, "runebookButton", UiKit::CIRCLE, {140, 140});
        button->SetPosition(380, 560);
        button->AddButton();
        // The attempt count is passed as a function that reads the member when called, so a test
        // can change attempts after the controller has been built.
        runebook = std::make_unique<EndlessRunebookController>(
            EndlessRunebookController::Parts{book, *table, *button, sounds, events, settings, PopupStack::In(world),
                                             [this] { return attempts; }});
        // Setup runs once the controller exists, and Record comes last, so the counters start from
        // a book that is already set up.
        book.Setup();
        Record();
    }

    void Record() {
        // The connections are kept in heard, which is declared after events and runebook and is
        // therefore destroyed before them.
        heard.push_back(events.tutorialStepDone.Connect([this] { ++stepsDone; }));
        heard.push_back(events.firstRunebook.Connect([this](const std::vector<Node*>& objects) {
            ++tutorialsStarted;
            tutorialObjects = objects;
        }));
    }
    void Run(double seconds) {
        world.MakeCurrent();
        // The callback moves the manual clock by each step the engine takes, so engine time and
        // clock time stay together.
        engine->RunFor(
            seconds, [this](double step) { clock.Advance(step); }, 0.01);
    }
    void Tap(const Node& node) {
        // The tap is aimed at the middle of the node's rectangle and sent as a screen position,
        // not to the node itself, so it also tests that the node can be reached there. The
        // one-millisecond run lets the engine handle it with hardly any time passing.
        const Rect rect = node.WorldRect();
        engine->QueueTap(rect.Center().x, rect.Center().y);
        Run(0.001);
    }
    // Opens the book with the button and lets it slide in.
    void Open() {
        Tap(*button);
        // The extra 0.05 seconds carries the run past the end of the slide. A failed assertion
        // below leaves only this helper; the calling test goes on.
        Run(EndlessRunebookController::SLIDE_SECONDS + 0.05);
        ASSERT_TRUE(runebook->IsOpen());
    }
    // Veilstep ready, Thornwall active, Leechmark charging.
    void ThreeRunesInEachState() {
        // Runes take the slots in the order they are added: Veilstep 0, Thornwall 1, Leechmark 2.
        // The tests address them by these numbers, so the order must stay.
        ASSERT_TRUE(book.AddPlayerRune(Veilstep()));
        ASSERT_TRUE(book.AddPlayerRune(Thornwall()));
        ASSERT_TRUE(book.AddPlayerRune(Leechmark()));
        ASSERT_TRUE(book.ActivatePlayerRune(RuneType::Spikes));
        ASSERT_TRUE(book.ActivatePlayerRune(RuneType::LifeSteal));
        // Leechmark has three uses; the third call brings it from 1 to 0 and starts its recharge
        // at the full five cards.
        book.TickDownDurationByRuneType(RuneType::LifeSteal);
        book.TickDownDurationByRuneType(RuneType::LifeSteal);
        book.TickDownDurationByRuneType(RuneType::LifeSteal);
        ASSERT_EQ(book.EquippedRunes()[2].CurrentState, PlayerRuneState::Charging);
    }
    const Node& SlotPart(int slot, const char* part) const {
        // The parts of a book slot sit under its "face" node, while those of the active row hang
        // directly from the slot root. The result of Find is dereferenced at once, so a part name
        // must exist.
        return *runebook->Slot(slot).Root().Find(std::string("face/") + part);
    }
    std::string PageText(const char* name) const { return runebook->Page().Details().FindChild(name)->GetText()->Text(); }
    const Node& RowPart(int slot, const char* part) const {
        return *runebook->ActiveRow().Slot(slot).Root().FindChild(part);
    }

    ManualClock clock;
    // A fixed seed keeps random draws the same from run to run.
    SeededRandom random{5};
    MemoryKeyValueStore settings;
    World world;
    Engine* engine = nullptr;
    Scene* scene = nullptr;
    Node* table = nullptr;
    Node* button = nullptr;
    RecordingSoundCues sounds;
    EndlessEvents events;
    Runebook book;
    // Any count but 0 is past the first attempt, so tests that are not about the tutorial run
    // without it; the tutorial tests set 0 themselves.
    int attempts = 3;
    // Declared after the book, sounds, events and settings it works with, so it is destroyed
    // before them.
    std::unique_ptr<EndlessRunebookController> runebook;
    std::vector<Connection> heard;
    int stepsDone = 0;
    int tutorialsStarted = 0;
    std::vector<Node*> tutorialObjects;
};

TEST_F(RunebookPagesTest, EachSlotDrawsItsRuneInItsStateAndEmptySlotsShowNoPicture) {
    ThreeRunesInEachState();

    // Ready: the ready picture alone.
    EXPECT_TRUE(SlotPart(0, "picture").ActiveSelf());
    EXPECT_EQ(SlotPart(0, "picture").GetImage()->sprite, "rune_veilstep");
    EXPECT_FALSE(SlotPart(0, "outerGlow").ActiveSelf());
    EXPECT_FALSE(SlotPart(0, "activeGlow").ActiveSelf());
    EXPECT_FALSE(SlotPart(0, "chargeText").ActiveSelf());
    // Active: the ready picture with both glows, the back one in the rune's colour.
    EXPECT_EQ(SlotPart(1, "picture").GetImage()->sprite, "rune_thornwall");
    ASSERT_TRUE(SlotPart(1, "outerGlow").ActiveSelf());
    EXPECT_EQ(SlotPart(1, "outerGlow").GetImage()->tint, Hex("#D9D2C580"));
    ASSERT_TRUE(SlotPart(1, "activeGlow").ActiveSelf());
    EXPECT_EQ(SlotPart(1, "activeGlow").GetImage()->sprite, "rune_glow_active");
    EXPECT_FALSE(SlotPart(1, "chargeText").ActiveSelf());
    // Charging: the charging picture and the cards left.
    EXPECT_EQ(SlotPart(2, "picture").GetImage()->sprite, "rune_leechmark_charging");
    EXPECT_FALSE(SlotPart(2, "outerGlow").ActiveSelf());
    ASSERT_TRUE(SlotPart(2, "chargeText").ActiveSelf());
    // Nothing has ticked the charge since the last use was spent, so all five cards are still to
    // go.
    EXPECT_EQ(SlotPart(2, "chargeText").GetText()->Text(), "5");
    for (int empty = 3; empty < EndlessRunebookController::SLOTS; ++empty) {
        EXPECT_FALSE(SlotPart(empty, "picture").ActiveSelf()) << empty;
        EXPECT_FALSE(runebook->Slot(empty).HoldsRune()) << empty;
    }

    // Thornwall runs out: its count of 1,234 cards comes with separators, one card less per flip.
    for (int use = 0; use < 3; ++use) book.TickDownDurationByRuneType(RuneType::Spikes);
    EXPECT_EQ(SlotPart(1, "chargeText").GetText()->Text(), "1,234");
    // One call moves every charging rune by one card: Thornwall from 1,234 to 1,233 and Leechmark
    // from 5 to 4.
    book.TickDownAllChargingRunes();
    EXPECT_EQ(SlotPart(1, "chargeText").GetText()->Text(), "1,233");
    EXPECT_EQ(SlotPart(2, "chargeText").GetText()->Text(), "4");

    // A fresh attempt empties every slot.
    book.Setup();
    for (int slot = 0; slot < EndlessRunebookController::SLOTS; ++slot) {
        EXPECT_FALSE(SlotPart(slot, "picture").ActiveSelf()) << slot;
    }
}

TEST_F(RunebookPagesTest, TheRuneTappedInItsSlotShowsOnThePageWithItsDetailsAndState) {
    ThreeRunesInEachState();
    // Only Leechmark is charging, so it drops from 5 to 2 while the ready and the active rune stay
    // as they are.
    for (int card = 0; card < 3; ++card) book.TickDownAllChargingRunes();
    Open();
    // -1 stands for no slot chosen; opening the book does not pick the first rune by itself.
    EXPECT_EQ(runebook->ShownSlot(), -1);
    EXPECT_FALSE(runebook->Page().Details().ActiveSelf()) << "the page opens empty";
    EXPECT_FALSE(runebook->Page().RuneNode().Find("face/picture")->ActiveSelf());

    // Opening the book was a tap as well, so the check compares with the count before this tap
    // instead of a fixed total.
    const int clicksBefore = sounds.Count("Generic_Button");
    Tap(runebook->Slot(0).Root());
    EXPECT_EQ(sounds.Count("Generic_Button"), clicksBefore + 1);
    EXPECT_EQ(runebook->ShownSlot(), 0);
    ASSERT_TRUE(runebook->Page().Details().ActiveSelf());
    EXPECT_EQ(PageText("chargeTimeText"), "3");
    // The page shows the name in capitals, though the rune stores it as "Deep Veilstep".
    EXPECT_EQ(PageText("nameText"), "DEEP VEILSTEP");
    EXPECT_EQ(PageText("descriptionText"),
              "Each of the next 2 enemy blows has a 40% chance to pass straight through you.");
    EXPECT_EQ(PageText("levelText"), "LVL 2");
    EXPECT_EQ(PageText("stateText"), "READY");
    EXPECT_EQ(runebook->Page().RuneNode().Find("face/picture")->GetImage()->sprite, "rune_veilstep");

    Tap(runebook->Slot(2).Root());
    EXPECT_EQ(PageText("nameText"), "LEECHMARK");
    EXPECT_EQ(PageText("stateText"), "CHARGING");
    EXPECT_EQ(PageText("chargeTimeText"), "5") << "the total charge time, not the cards left";
    // The picture on the page carries the cards left, 5 - 3 = 2, next to the total of 5 in the
    // details.
    EXPECT_EQ(runebook->Page().RuneNode().Find("face/chargeText")->GetText()->Text(), "2");
    Tap(runebook->Slot(1).Root());
    EXPECT_EQ(PageText("stateText"), "ACTIVE");
    EXPECT_TRUE(runebook->Page().RuneNode().Find("face/activeGlow")->ActiveSelf());

    // An empty slot leaves the page as it was.
    Tap(runebook->Slot(4).Root());
    // Slot 1 was the last rune shown, and it stays the shown slot because slot 4 holds nothing.
    EXPECT_EQ(runebook->ShownSlot(), 1);
    EXPECT_EQ(PageText("nameText"), "THORNWALL");

    // Upgraded in a shop while on the page: the new level, ready again.
    auto briar = Thornwall();
    briar->displayName = "Briar Bastion";
    briar->level = 2;
    ASSERT_TRUE(book.UpgradePlayerRune(briar));
    EXPECT_EQ(PageText("nameText"), "BRIAR BASTION");
    EXPECT_EQ(PageText("levelText"), "LVL 2");
    EXPECT_EQ(PageText("stateText"), "READY");
    EXPECT_FALSE(runebook->Page().RuneNode().Find("face/activeGlow")->ActiveSelf());
}

TEST_F(RunebookPagesTest, OnlyAReadyRuneOnThePageActivatesAndItSoundsItsOwnCue) {
    ThreeRunesInEachState();
    Open();
    Tap(runebook->Page().RuneNode());
    // The one active rune is Thornwall, started by the helper.
    EXPECT_EQ(book.CurrentlyActiveRunes().size(), 1u) << "an empty page activates nothing";

    // Charging and active runes stay as they are.
    Tap(runebook->Slot(2).Root());
    Tap(runebook->Page().RuneNode());
    EXPECT_EQ(book.EquippedRunes()[2].CurrentState, PlayerRuneState::Charging);
    Tap(runebook->Slot(1).Root());
    Tap(runebook->Page().RuneNode());
    EXPECT_EQ(book.EquippedRunes()[1].RemainingTurns, 3);

    const int cuesBefore = sounds.Count("Invisibility");
    Tap(runebook->Slot(0).Root());
    Tap(runebook->Page().RuneNode());
    EXPECT_EQ(book.EquippedRunes()[0].CurrentState, PlayerRuneState::Active);
    // Activation gives the rune its full duration, two blows for Veilstep.
    EXPECT_EQ(book.EquippedRunes()[0].RemainingTurns, 2);
    EXPECT_EQ(PageText("stateText"), "ACTIVE") << "the page follows the rune";
    EXPECT_EQ(sounds.Count("Invisibility"), cuesBefore + 1);
    Tap(runebook->Page().RuneNode());
    EXPECT_EQ(sounds.Count("Invisibility"), cuesBefore + 1) << "a working rune does not start again";
    EXPECT_TRUE(runebook->IsOpen()) << "activating leaves the book open";

    // The kinds without a cue of their own activate in silence.
    EXPECT_EQ(EndlessRunebookController::ActivationSound(RuneType::RestBoost), "Re_Boost");
    EXPECT_EQ(EndlessRunebookController::ActivationSound(RuneType::ElementalShield), "Elemental_Shield");
    for (RuneType silent : {RuneType::ElementalImbue, RuneType::SharpShooter, RuneType::MarkOfLife}) {
        EXPECT_TRUE(EndlessRunebookController::ActivationSound(silent).empty()) << RuneTypeName(silent);
    }
    // This counts cues of every name, so an unchanged size shows that neither adding nor
    // activating the rune made a sound.
    const size_t cues = sounds.cues.size();
    ASSERT_TRUE(book.AddPlayerRune(MakeRune<MarkOfLifeRune>("Lifemark", "rune_lifemark", 1, 1, 3, "#FF7AC8")));
    ASSERT_TRUE(book.ActivatePlayerRune(RuneType::MarkOfLife));
    EXPECT_EQ(sounds.cues.size(), cues);
}

TEST_F(RunebookPagesTest, TheActiveRowShowsWorkingRunesInOrderOfActivationFilledToTheirUsesLeft) {
    ThreeRunesInEachState();  // Thornwall active (3 of 3)
    // Veilstep sits in book slot 0 but starts after Thornwall, so row order and slot order differ
    // here. Leechmark was activated too, but the helper has already spent it, so it has no place
    // in the row.
    ASSERT_TRUE(book.ActivatePlayerRune(RuneType::Invisibility));
    // Thornwall goes from 3 uses to 2, which gives the fill of 2/3 expected below.
    book.TickDownDurationByRuneType(RuneType::Spikes);

    const auto& row = runebook->ActiveRow();
    ASSERT_TRUE(row.Slot(0).Root().ActiveSelf());
    EXPECT_EQ(RowPart(0, "picture").GetImage()->sprite, "rune_thornwall");
    EXPECT_EQ(RowPart(0, "chargingPicture").GetImage()->sprite, "rune_thornwall_charging");
    EXPECT_EQ(RowPart(0, "activeGlow").GetImage()->sprite, "rune_glow_active");
    EXPECT_EQ(RowPart(0, "outerGlow").GetImage()->tint, Hex("#D9D2C580"));
    EXPECT_EQ(RowPart(0, "usesText").GetText()->Text(), "2");
    // These three layers shrink together with the uses left, uncovering the charging picture,
    // which is not cut.
    for (const char* filled : {"picture", "outerGlow", "activeGlow"}) {
        EXPECT_FLOAT_EQ(RowPart(0, filled).GetImage()->fill, 2.0f / 3.0f) << filled;
    }
    EXPECT_FLOAT_EQ(RowPart(0, "chargingPicture").GetImage()->fill, 1.0f) << "the charging picture stays whole";
    ASSERT_TRUE(row.Slot(1).Root().ActiveSelf());
    EXPECT_EQ(RowPart(1, "picture").GetImage()->sprite, "rune_veilstep");
    EXPECT_EQ(RowPart(1, "usesText").GetText()->Text(), "2");
    EXPECT_FLOAT_EQ(RowPart(1, "picture").GetImage()->fill, 1.0f);
    // Row slots without a working rune are hidden whole, unlike the book's slots, which stay and
    // lose only their picture.
    for (int hidden = 2; hidden < EndlessActiveRuneController::SLOTS; ++hidden) {
        EXPECT_FALSE(row.Slot(hidden).Root().ActiveSelf()) << hidden;
    }

    // Thornwall spent: Veilstep moves to the front.
    book.TickDownDurationByRuneType(RuneType::Spikes);
    book.TickDownDurationByRuneType(RuneType::Spikes);
    EXPECT_EQ(RowPart(0, "picture").GetImage()->sprite, "rune_veilstep");
    EXPECT_FALSE(row.Slot(1).Root().ActiveSelf());
}

TEST_F(RunebookPagesTest, AnActiveRuneWithoutAnEffectStaysInTheRowWithItsFullCount) {
    ASSERT_TRUE(book.AddPlayerRune(Leechmark()));
    ASSERT_TRUE(book.AddPlayerRune(Veilstep()));
    ASSERT_TRUE(book.ActivatePlayerRune(RuneType::LifeSteal));
    // Many cards and fights later: the fight never spends Leechmark's charges.
    for (int card = 0; card < 12; ++card) {
        book.TickDownAllChargingRunes();
        if (book.ActivatePlayerRune(RuneType::Invisibility)) {
            book.TickDownDurationByRuneType(RuneType::Invisibility);
            book.TickDownDurationByRuneType(RuneType::Invisibility);
        }
    }
    const auto& row = runebook->ActiveRow();
    ASSERT_TRUE(row.Slot(0).Root().ActiveSelf());
    EXPECT_EQ(RowPart(0, "picture").GetImage()->sprite, "rune_leechmark");
    EXPECT_EQ(RowPart(0, "usesText").GetText()->Text(), "3");
    EXPECT_FLOAT_EQ(RowPart(0, "picture").GetImage()->fill, 1.0f);
    EXPECT_FALSE(row.Slot(1).Root().ActiveSelf());
}

TEST_F(RunebookPagesTest, TheGlowsBesideTheButtonLightOnlyForReadyRunes) {
    ThreeRunesInEachState();
    const auto& glows = runebook->Highlights();
    // Parent()[0] is the parent node itself, so its address is compared with the button's.
    EXPECT_EQ(&glows.Root().Parent()[0], button) << "the glows sit on the runebook button";
    ASSERT_TRUE(glows.Highlight(0).Root().ActiveSelf());
    EXPECT_EQ(glows.Highlight(0).Root().GetImage()->tint, Hex("#B8C7FF"));
    // Glow and book slot share their number: 1 is active, 2 is charging and the rest are empty, so
    // all of these stay dark.
    for (int dark = 1; dark < EndlessRuneHighlightButtonController::HIGHLIGHTS; ++dark) {
        EXPECT_FALSE(glows.Highlight(dark).Root().ActiveSelf()) << dark;
    }
    // Leechmark recharges: its glow lights in its own colour; Veilstep at work goes dark.
    for (int card = 0; card < 5; ++card) book.TickDownAllChargingRunes();
    ASSERT_TRUE(book.ActivatePlayerRune(RuneType::Invisibility));
    EXPECT_FALSE(glows.Highlight(0).Root().ActiveSelf());
    ASSERT_TRUE(glows.Highlight(2).Root().ActiveSelf());
    EXPECT_EQ(glows.Highlight(2).Root().GetImage()->tint, Hex("#C8102E"));

    // A colour that does not read leaves the glow's colour as it was.
    auto unreadable = MakeRune<MarkOfLifeRune>("Lifemark", "rune_lifemark", 1, 1, 3, "pink");
    ASSERT_TRUE(book.AddPlayerRune(unreadable));
    ASSERT_TRUE(glows.Highlight(3).Root().ActiveSelf());
    EXPECT_EQ(glows.Highlight(3).Root().GetImage()->tint, Color::White());
}

TEST_F(RunebookPagesTest, TheButtonOpensTheBookAndATapOutsideClosesIt) {
    ThreeRunesInEachState();
    EXPECT_FALSE(runebook->Root().ActiveSelf());
    Open();
    EXPECT_TRUE(runebook->Root().ActiveSelf());
    // The "show" flag follows the open state at once, while the root node stays active until the
    // slide out has ended.
    EXPECT_TRUE(runebook->Root().GetAnimator()->GetBool("show"));
    EXPECT_EQ(sounds.Count("Paper_Slide_Down"), 1);

    // A tap on the stone between the slots keeps it open; the table around it closes it.
    const Rect stone = runebook->BookNode().WorldRect();
    // Twenty units in from the stone's y edge, at half its width, the tap hits the book but no
    // slot.
    engine->QueueTap(stone.Center().x, stone.y + 20.0f);
    Run(0.001);
    EXPECT_TRUE(runebook->IsOpen());
    engine->QueueTap(40.0f, 40.0f);
    Run(0.001);
    EXPECT_FALSE(runebook->IsOpen());
    // The book counts as closed as soon as the tap is handled; only its picture is still moving.
    EXPECT_FALSE(runebook->Root().GetAnimator()->GetBool("show"));
    EXPECT_EQ(sounds.Count("Paper_Slide_Up"), 1);
    Run(EndlessRunebookController::SLIDE_SECONDS + 0.05);
    EXPECT_FALSE(runebook->Root().ActiveSelf()) << "hidden once it has slid away";

    // The back key closes the open book too.
    Open();
    // Back reports true when it had something to close. The open book takes a place on the popup
    // stack and must give it up, so the size returns to 0.
    ASSERT_TRUE(PopupStack::In(world).Back());
    Run(EndlessRunebookController::SLIDE_SECONDS + 0.05);
    EXPECT_FALSE(runebook->IsOpen());
    EXPECT_FALSE(runebook->Root().ActiveSelf());
    EXPECT_EQ(PopupStack::In(world).Size(), 0u);

    // While the attempt plays a card the button cannot be tapped, and the console is refused too.
    button->GetButton()->interactable = false;
    Tap(*button);
    EXPECT_FALSE(runebook->IsOpen());
    EXPECT_FALSE(runebook->OpenRunebook());

    // Opened and closed within one frame, before any slide: hidden at once.
    button->GetButton()->interactable = true;
    // SlideUp is the opening half and SlideDown the closing one, against the names of the cues
    // heard above. No time runs between them or afterwards, so hiding cannot wait for the end of a
    // slide.
    runebook->SlideUp();
    runebook->SlideDown();
    EXPECT_FALSE(runebook->Root().ActiveSelf());
}

TEST_F(RunebookPagesTest, TheFirstAttemptTellsTheTutorialItsMomentsAndRemembersTheFirstClose) {
    // Zero earlier attempts makes this the first one, the only case in which the tutorial is told
    // anything.
    attempts = 0;
    ASSERT_TRUE(book.AddPlayerRune(Veilstep()));
    Tap(*button);
    // Open is not used here because it would run for the slide time; this stops 0.1 seconds short
    // of the delay, and the next run goes past it.
    Run(EndlessRunebookController::TUTORIAL_DELAY - 0.1);
    EXPECT_EQ(tutorialsStarted, 0) << "the book settles first";
    Run(0.2);
    EXPECT_EQ(tutorialsStarted, 1);
    // Opening counts as a step only now, together with the start of the tutorial, not at the tap.
    EXPECT_EQ(stepsDone, 1);
    ASSERT_EQ(tutorialObjects.size(), 10u);
    // The order of the list is fixed: the book first, then slot i at place i + 1, so slots 0 to 5
    // fill places 1 to 6, then the rune on the page, with the area outside the book last.
    EXPECT_EQ(tutorialObjects[0], &runebook->BookNode());
    EXPECT_EQ(tutorialObjects[1], &runebook->Slot(0).Root());
    EXPECT_EQ(tutorialObjects[6], &runebook->Slot(5).Root());
    EXPECT_EQ(tutorialObjects[7], &runebook->Page().RuneNode());
    EXPECT_EQ(tutorialObjects[9], runebook->Root().FindChild("outside"));

    Tap(runebook->Slot(0).Root());
    EXPECT_EQ(stepsDone, 2) << "showing a rune";
    Tap(runebook->Page().RuneNode());
    EXPECT_EQ(stepsDone, 3) << "activating it";
    // Veilstep is already at work, so this tap is refused and must not move the tutorial on.
    Tap(runebook->Page().RuneNode());
    EXPECT_EQ(stepsDone, 3) << "a tap that activates nothing";
    // The key is written by the close and not by the opening, so it is still missing here.
    EXPECT_FALSE(settings.HasKey(EndlessRunebookController::OPENED_RUNEBOOK_FIRST));
    ASSERT_TRUE(runebook->CloseRunebook());
    EXPECT_EQ(stepsDone, 4);
    EXPECT_EQ(settings.GetInt(EndlessRunebookController::OPENED_RUNEBOOK_FIRST), 1);

    // Opened again in the same attempt: no tutorial, no steps for opening and closing.
    Run(1.0);
    // attempts is still 0, so the attempt count alone cannot be what keeps the tutorial quiet this
    // time.
    Tap(*button);
    Run(1.0);
    runebook->CloseRunebook();
    EXPECT_EQ(tutorialsStarted, 1);
    EXPECT_EQ(stepsDone, 4);
}

TEST_F(RunebookPagesTest, ABookClosedBeforeItSettlesStartsNoTutorialAndLaterAttemptsTellNothing) {
    attempts = 0;
    ASSERT_TRUE(book.AddPlayerRune(Veilstep()));
    Tap(*button);
    // The tap ran for one millisecond only, so the tutorial start is still pending; closing must
    // drop it, and the second that follows would show a late start.
    runebook->CloseRunebook();
    Run(1.0);
    EXPECT_FALSE(runebook->Root().ActiveSelf());
    EXPECT_EQ(tutorialsStarted, 0);
    // The opening step belongs to the tutorial start, which did not happen, but the first close
    // still counts by itself.
    EXPECT_EQ(stepsDone, 1) << "only the close";

    attempts = 1;
    // The close above stored the key. With it removed, only the attempt count of 1 can silence the
    // steps that follow.
    settings.DeleteKey(EndlessRunebookController::OPENED_RUNEBOOK_FIRST);
    Open();
    Run(1.0);
    Tap(runebook->Slot(0).Root());
    Tap(runebook->Page().RuneNode());
    runebook->CloseRunebook();
    EXPECT_EQ(tutorialsStarted, 0);
    EXPECT_EQ(stepsDone, 1);
    // A close in a later attempt does not store the key again either.
    EXPECT_FALSE(settings.HasKey(EndlessRunebookController::OPENED_RUNEBOOK_FIRST));
}

TEST_F(RunebookPagesTest, TheConsoleReadsTheRunesAndActivatesOneByKindOrSlot) {
    ThreeRunesInEachState();
    // Leaves Leechmark with 5 - 3 = 2 cards, the charge value read below.
    for (int card = 0; card < 3; ++card) book.TickDownAllChargingRunes();
    nlohmann::json state = RunebookAutomation::State(*runebook);
    EXPECT_FALSE(state["open"].get<bool>());
    // Only slots that hold a rune are listed, so there are three entries and not one for each
    // slot.
    ASSERT_EQ(state["runes"].size(), 3u);
    EXPECT_EQ(state["runes"][0]["kind"], "Invisibility");
    EXPECT_EQ(state["runes"][0]["level"], 2);
    EXPECT_EQ(state["runes"][0]["state"], "Ready");
    EXPECT_EQ(state["runes"][1]["state"], "Active");
    EXPECT_EQ(state["runes"][1]["uses"], 3);
    EXPECT_EQ(state["runes"][2]["state"], "Charging");
    EXPECT_EQ(state["runes"][2]["charge"], 2);
    // Working runes are listed by kind, in order of activation.
    EXPECT_EQ(state["active"], nlohmann::json::array({"Spikes"}));

    // One request may both open the book and pick a slot; the answer carries the state after both.
    nlohmann::json browsed = RunebookAutomation::Browse(*runebook, {{"open", true}, {"show", 2}});
    ASSERT_TRUE(browsed["ok"].get<bool>()) << browsed.dump();
    EXPECT_TRUE(browsed["runebook"]["open"].get<bool>());
    EXPECT_EQ(browsed["runebook"]["shownSlot"], 2);
    // Slot 5 exists but is empty, so showing it is refused.
    EXPECT_FALSE(RunebookAutomation::Browse(*runebook, {{"show", 5}})["ok"].get<bool>());
    EXPECT_TRUE(RunebookAutomation::Browse(*runebook, {{"open", false}})["ok"].get<bool>());
    EXPECT_FALSE(runebook->IsOpen());

    // Pairs a request with the exact error text it must get back.
    struct Refusal {
        nlohmann::json request;
        std::string error;
    };
    // One request for each reason to refuse: charging, already active, not held, empty slot, and
    // no rune named. None of them changes a rune, so Veilstep is still ready for the console
    // below.
    const std::vector<Refusal> refusals = {
        {{{"kind", "LifeSteal"}}, "the LifeSteal rune is charging"},
        {{{"kind", "Spikes"}}, "the Spikes rune is already active"},
        {{{"kind", "Nimble"}}, "the runebook holds no Nimble rune"},
        {{{"slot", 4}}, "runebook slot 4 holds no rune"},
        {nlohmann::json::object(), "name the rune by \"kind\" (e.g. \"Invisibility\") or by \"slot\""},
    };
    for (const Refusal& refusal : refusals) {
        const nlohmann::json answer = RunebookAutomation::Activate(*runebook, refusal.request);
        EXPECT_FALSE(answer["ok"].get<bool>()) << refusal.request.dump();
        EXPECT_EQ(answer["error"], refusal.error) << refusal.request.dump();
    }

    // Through the console as a headless player sends it.
    AutomationConsole console(*engine, *scene, settings, [this](double step) { clock.Advance(step); });
    RunebookAutomation::Register(console, *runebook);
    // HandleLine takes one line of JSON as text and answers in text, so the reply has to be parsed
    // before it can be checked.
    const nlohmann::json activated = nlohmann::json::parse(
        console.HandleLine(R"({"cmd":"activateRune","kind":"Invisibility"})"));
    ASSERT_TRUE(activated["ok"].get<bool>()) << activated.dump();
    // Spikes was working first, so the newly started kind comes after it.
    EXPECT_EQ(activated["runebook"]["active"], nlohmann::json::array({"Spikes", "Invisibility"}));
    EXPECT_FALSE(activated["runebook"]["open"].get<bool>()) << "closed again as it was found";
    // A single cue in the whole test shows that activating through the console sounds once, as a
    // tap does.
    EXPECT_EQ(sounds.Count("Invisibility"), 1);
}

}  // namespace
}  // namespace delvyn::test
