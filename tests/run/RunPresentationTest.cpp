// What the run asks of its presentation: card backs on top of the deck, the clairvoyance peek, the
// animation triggers of a played card, rarity colours, and the calls on the way back to the town.
#include <algorithm>

#include "platform/AutomationConsole.h"
#include "run/LootUtility.h"
#include "run/PotionAnimationController.h"
#include "run/PotionMenuController.h"
#include "run/DungeonIntroController.h"
#include "run/RunColors.h"
#include "run/RunTestWorld.h"

namespace delvyn::test {
namespace {

// The fixture adds only the choice of card back; the run itself comes from RunTest. Tests call
// WearCardBack before StartDeck, so the cards are dealt with the back already worn.
class RunPresentationTest : public RunTest {
protected:
    // The player wearing one of the collection's backs (owned, so set-up keeps it worn).
    void WearCardBack(int id) {
        Player record = RunTestPlayer();
        // For id 11 the list reads "[0,1,11]": the two backs RunTestPlayer already owns, then the
        // new one.
        record.PurchasedCardBacks = std::optional<std::string>("[0,1," + std::to_string(id) + "]");
        record.CardBackID = id;
        SetUpPlayer(record);
    }
    static constexpr int NIGHT_OWL = 11;  // animated
    static constexpr int FROSTBITE = 22;  // particles
};

TEST_F(RunPresentationTest, AnimatedBacksStartOnTheTopTwoCardsOfAFreshDeck) {
    WearCardBack(NIGHT_OWL);
    StartDeck(31);  // three gear chests
    auto& cards = gameflow.remainingCards;
    // The deck is played from the end of remainingCards, so with three cards index 2 is the top, 1
    // the next and 0 the bottom.
    EXPECT_TRUE(cards[2]->CardBackAnimating());
    EXPECT_TRUE(cards[1]->CardBackAnimating());
    EXPECT_FALSE(cards[0]->CardBackAnimating());
    gameflow.TurnOffAnimatedCardBacks();
    EXPECT_FALSE(cards[2]->CardBackAnimating());
}

TEST_F(RunPresentationTest, ParticleBacksStartOnTheTopCardWithItsOwnSorting) {
    WearCardBack(FROSTBITE);
    StartDeck(31);
    EncounterCardController& top = Top();
    EXPECT_TRUE(top.CardBackAnimating());
    EXPECT_TRUE(RequireNode(top.GetNode(), "cardBack").OverridesSorting());
    // Unlike an animated back, which also runs on the second card, a particle back runs on the top
    // card alone.
    EXPECT_FALSE(gameflow.remainingCards[1]->CardBackAnimating());
}

TEST_F(RunPresentationTest, BasicBacksNeverAnimate) {
    // The default record wears back 0, so no card may animate, whatever its place in the deck.
    SetUpPlayer();
    StartDeck(31);
    for (EncounterCardController* card : gameflow.remainingCards) EXPECT_FALSE(card->CardBackAnimating());
}

TEST_F(RunPresentationTest, ClairvoyancePeeksAtTheTopCardAndLeavesIt) {
    SetUpPlayer();
    StartZone(2);
    const PotionAnimationController& overlays = world.Get<PotionAnimationController>();
    EncounterCardController* top = &Top();
    gameflow.ClairvoyanceCard();
    EXPECT_TRUE(overlays.IsShown(PotionType::Clairvoyance)) << "the rune plays over the deck";
    // The two steps bracket the trigger: nothing at 0.39 s and exactly one by 0.41 s, so it has to
    // fire about 0.4 s after the call.
    Advance(0.39);
    EXPECT_EQ(top->GetAnimator().TimesTriggered("clairvoyance"), 0);
    Advance(0.02);
    EXPECT_EQ(top->GetAnimator().TimesTriggered("clairvoyance"), 1);
    // Long enough for the peek to end. The same card must still be on top and all three must
    // remain, as a peek consumes nothing.
    Advance(2.5);
    EXPECT_EQ(&Top(), top);
    EXPECT_EQ(gameflow.remainingCards.size(), 3u);
}

TEST_F(RunPresentationTest, APlayedChestFlipsAndLeavesTheTable) {
    SetUpPlayer();
    StartZone(2);
    EncounterCardController* chest = &Top();
    // Counted before the play and subtracted afterwards, so that cues from dealing the deck don't
    // matter.
    const int flipsBefore = sounds.Count("Card_Flip2");
    ASSERT_TRUE(PlayTopCard());
    // The pointer is read after the chest has left the deck, so a played card has to stay alive at
    // least until the next choice.
    EXPECT_EQ(chest->GetAnimator().TimesTriggered("flip"), 1);
    EXPECT_EQ(chest->GetAnimator().TimesTriggered("exit"), 1);
    EXPECT_EQ(sounds.Count("Card_Flip2") - flipsBefore, 1);
    EXPECT_NE(&Top(), chest);
}

TEST_F(RunPresentationTest, TheWayBackSlidesTheBarsSendsAndZoomsOut) {
    SetUpPlayer();
    std::vector<std::string> calls;
    // Both recorders write into one list, which makes the order between panel moves and the return
    // to town checkable, not just their number.
    panels.into = &calls;
    exits.into = &calls;
    StartZone(6);  // two empty chests
    while (gameflow.state != RunState::DeckComplete) ASSERT_TRUE(PlayTopCard());
    // Drops what was sent during the run, so the count below covers only the way back.
    sender.sent.clear();
    gameflow.LeaveButton();
    ASSERT_TRUE(UntilTown());
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up", "return"}));
    EXPECT_FALSE(gameflow.InDungeon());
    EXPECT_EQ(sender.sent.size(), 2u);  // the finished zone, then the whole profile at the return
    Node& expBar = RequireNode(gameflow.DungeonRoot(), "expBar");
    EXPECT_EQ(expBar.GetAnimator()->TimesTriggered("end"), 1);
}

TEST_F(RunPresentationTest, ThePotionControlOpensTheDrinkingMenuWhileTheChoiceIsOpen) {
    SetUpPlayer();
    StartZone(2);
    const PotionMenuController& menu = world.Get<PotionMenuController>();
    auto opened = [&] { return menu.IsOpen() ? 1 : 0; };
    AutomationConsole& console = sandbox.Console();
    // The tap goes through the console as a JSON command, and "ok" in the reply tells whether the
    // control took it.
    auto tapPotions = [&] {
        return Json::parse(console.HandleLine(R"({"cmd":"tap","path":"dungeon/choiceButtons/potionButton"})"));
    };
    EXPECT_EQ(tapPotions()["ok"], true);
    EXPECT_EQ(opened(), 1);
    EXPECT_TRUE(menu.InDungeon());
    world.Get<PotionMenuController>().ExitPotionMenu();
    Advance(0.5);
    gameflow.ContinueButton();  // the chest is being turned: the choices are off
    EXPECT_EQ(tapPotions()["ok"], false);
    EXPECT_EQ(opened(), 0);
}

TEST(LootUtilityColours, RarityNamesAndFramesWithCommonForAnythingElse) {
    LootUtility utility;
    EXPECT_EQ(LootUtility::GetRarityColor(Rarity::Rare), RgbColor(0, 201, 66));
    EXPECT_EQ(LootUtility::GetRarityColor(Rarity::Mythic), RgbColor(255, 0, 0));
    EXPECT_EQ(LootUtility::GetRarityColor(static_cast<Rarity>(9)), RgbColor(255, 255, 255));
    EXPECT_EQ(utility.GetRarityFrame(static_cast<Rarity>(-1)), utility.GetRarityFrame(Rarity::Common));
    EXPECT_NE(utility.GetRarityFrame(Rarity::Legendary), utility.GetRarityFrame(Rarity::Common));
}

}  // namespace
}  // namespace delvyn::test

namespace delvyn::test {
namespace {

TEST_F(RunPresentationTest, AZoneOpensWithItsTitleWhichFadesOnceTheCardsAreDealtAndReplaysDealWithoutIt) {
    SetUpPlayer();
    const Node& ribbon = world.Get<DungeonIntroController>().Ribbon();
    std::shared_ptr<const Zone> zone = catalogue.GetZoneByID(2);
    // These are StartZone's steps written out. StartZone returns only at the first choice, too
    // late to see the title during the deal.
    gameflow.ResetDungeonStats();
    ASSERT_TRUE(gameflow.Setup(*zone));
    gameflow.StartDungeon();
    Advance(0.5);
    ASSERT_TRUE(ribbon.ActiveSelf()) << "the title shows while the cards are dealt";
    EXPECT_EQ(ribbon.Find("title")->GetText()->Text(), "CELLARS");
    // The test campaign's one dungeon lists nine zones, ids 1 to 8 and 11, and zone 2 is the
    // second of them.
    EXPECT_EQ(ribbon.Find("subtitle")->GetText()->Text(), "ZONE 2 OF 9");
    EXPECT_GT(ribbon.Opacity(), 0.0f);

    ASSERT_TRUE(UntilChoice());
    Advance(DungeonIntroController::FADE_OUT_SECONDS + 0.1);
    EXPECT_FALSE(ribbon.ActiveSelf()) << "gone once the cards lie ready";

    while (gameflow.state != RunState::DeckComplete) ASSERT_TRUE(PlayTopCard());
    // With the deck complete this button starts the replay. Half a second later is the moment at
    // which the first pass was showing its title.
    gameflow.ContinueButton();
    Advance(0.5);
    EXPECT_FALSE(ribbon.ActiveSelf()) << "a replay deals without the title";
}

}  // namespace
}  // namespace delvyn::test
