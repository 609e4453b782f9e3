// The card-back collection, the player's card backs and the display each card wears.
#include <algorithm>
#include <fstream>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/scene/Animator.h"
#include "platform/scene/ParticleEmitter.h"
#include "platform/scene/ParticleSystem.h"
#include "run/AnimatedCardBackController.h"
#include "run/CardBackCatalogue.h"
#include "run/CardBackController.h"
#include "run/CardBackUtility.h"
#include "run/ParticleCardBackController.h"
#include "run/RunTestWorld.h"

namespace delvyn::test {
namespace {

class CardBackTest : public RunTest {
protected:
    // Looked up once the RunTest base is constructed, so the world already exists here.
    CardBackUtility& backs = world.Get<CardBackUtility>();
};

TEST_F(CardBackTest, TheCollectionHasFortyBacksOfEveryRarityAndKindWithUniqueIds) {
    const auto& all = backs.GetAllCardBacks();
    EXPECT_EQ(backs.GetCardBackCount(), 40);
    std::set<int> ids;
    std::set<CardBackRarity> rarities;
    std::set<CardBackType> kinds;
    for (const CardBackSO& back : all) {
        // insert reports false in second when the id is already in the set, which names the
        // repeated id in the failure.
        EXPECT_TRUE(ids.insert(back.cardBackID).second) << "id " << back.cardBackID << " twice";
        rarities.insert(back.rarity);
        kinds.insert(back.cardBackTemplate.cardBackType);
        EXPECT_FALSE(back.displayName.empty());
        EXPECT_EQ(back.Picture(), "cardback_" + std::to_string(back.cardBackID));
    }
    // The sets drop repeats, so these sizes count distinct values: four rarities and three kinds
    // must each occur at least once.
    EXPECT_EQ(rarities.size(), 4u);
    EXPECT_EQ(kinds.size(), 3u);
    for (int id : {0, 1, 38, 39}) EXPECT_EQ(ids.count(id), 1u) << id;
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const CardBackSO& b) { return b.isLimited; }));
    EXPECT_GE(std::count_if(all.begin(), all.end(), [](const CardBackSO& b) { return b.isFeatured; }), 3);
}

TEST_F(CardBackTest, EveryBackForSaleHasBothPricesAndAShippedPicture) {
    std::ifstream manifest(std::string(DELVYN_SOURCE_DIR) + "/assets/art/manifest.json");
    // parse throws on a missing or empty manifest, so the test fails instead of passing without
    // pictures to compare.
    const nlohmann::json pictures = nlohmann::json::parse(manifest)["pictures"];
    for (const CardBackSO& back : backs.GetAllCardBacks()) {
        // Checked before the skip below, so backs that are given away need a picture too.
        EXPECT_TRUE(pictures.contains(back.Picture())) << back.Picture();
        // Backs the player is given rather than sold: each id up to and including the second
        // starter, and the two named rewards. They are exempt from the price checks.
        const bool given = back.cardBackID <= CardBackCatalogue::SECOND_STARTER ||
                           back.cardBackID == CardBackCatalogue::ALL_GOLDEN_CARD_BACK ||
                           back.cardBackID == CardBackCatalogue::ANNIVERSARY_CARD_BACK;
        if (given) continue;
        EXPECT_GT(back.gemCost, 0) << back.displayName;
        EXPECT_GT(back.ticketCost, 0) << back.displayName;
    }
}

TEST_F(CardBackTest, UnknownIdsAnswerTheDefaultAndRarityColoursAreTheShopsOwn) {
    EXPECT_EQ(backs.GetScriptableByID(9999).cardBackID, 0);
    EXPECT_EQ(backs.GetScriptableByID(-3).cardBackID, 0);
    // The counterpart to the two fallbacks above: a known id must return its own record, not the
    // default.
    EXPECT_EQ(backs.GetScriptableByID(22).cardBackID, 22);
    EXPECT_EQ(CardBackUtility::GetRarityTextColorByRarity(CardBackRarity::Rare),
              (Color{0.0f, 201 / 255.0f, 66 / 255.0f, 1.0f}));
    EXPECT_EQ(CardBackUtility::GetRarityTextColorByRarity(CardBackRarity::Legendary), (Color{1.0f, 1.0f, 0.0f, 1.0f}));
    // An empty second argument is refused at construction, so no utility exists without a default
    // back to answer with.
    EXPECT_THROW(CardBackUtility(players, {}), std::invalid_argument);
}

TEST_F(CardBackTest, AddingACardBackSavesAndSendsOnceAndWearingOneSavesAndSends) {
    SetUpPlayer();
    EXPECT_EQ(players.GetOwnedCardBacks(), (std::vector<int>{0, 1}));
    EXPECT_TRUE(backs.DoesPlayerOwnCardBackByID(1));
    EXPECT_FALSE(backs.DoesPlayerOwnCardBackByID(22));

    players.AddCardBackToPlayer(22);
    EXPECT_EQ(players.GetOwnedCardBacks(), (std::vector<int>{0, 1, 22}));
    ASSERT_EQ(sender.sent.size(), 1u);
    // Compares the copy loaded from the device with the live record, so a change made only in
    // memory would fail.
    EXPECT_EQ(players.LoadLocalPlayer()->PurchasedCardBacks, Current().PurchasedCardBacks) << "saved on the device";
    players.AddCardBackToPlayer(22);
    EXPECT_EQ(sender.sent.size(), 1u) << "an owned back is not added or sent again";
    EXPECT_EQ(Current().CardBackID, 0) << "owning a back does not wear it";

    // Wearing is a separate step from owning, with its own save and its own send, which brings the
    // total to two.
    players.ChangeCardBack(22);
    EXPECT_EQ(backs.GetCurrentEquippedCardBack().cardBackID, 22);
    EXPECT_EQ(players.LoadLocalPlayer()->CardBackID, 22);
    // Stops the test on a wrong count, so that back() below is not called on an empty list.
    ASSERT_EQ(sender.sent.size(), 2u);
    EXPECT_EQ(sender.sent.back().player.CardBackID, 22);
}

TEST_F(CardBackTest, EachKindOfDisplayStartsAndStopsItsOwnEffects) {
    Node& host = world.Get<Scene>().Root().AddChild("host");
    host.SetSize(300, 420);
    host.AddImage();
    ParticleSystem& particles = world.Get<ParticleSystem>();
    // One controller is reused for all three kinds, so each Setup must also remove what the
    // previous kind left behind.
    CardBackController display(host, &particles);

    display.Setup(backs.GetScriptableByID(0));
    EXPECT_EQ(display.GetCardBackType(), CardBackType::Basic);
    EXPECT_EQ(host.GetImage()->sprite, "cardback_0");

    display.Setup(backs.GetScriptableByID(11));
    EXPECT_EQ(display.GetCardBackType(), CardBackType::Animated);
    EXPECT_EQ(host.ChildCount(), 1u) << "the previous display object is gone";
    // The cast gives null if the display is of another kind, and the assertion ends the test
    // before the pointer is used.
    auto* animated = dynamic_cast<AnimatedCardBackController*>(display.Display());
    ASSERT_NE(animated, nullptr);
    display.CardShowing();
    EXPECT_TRUE(animated->IsOn());
    display.CardHide();
    EXPECT_FALSE(animated->IsOn());

    // Setup replaces the display object, so the animated pointer from above must not be used after
    // this call.
    display.Setup(backs.GetScriptableByID(22));
    EXPECT_EQ(display.GetCardBackType(), CardBackType::Particle);
    auto* withParticles = dynamic_cast<ParticleCardBackController*>(display.Display());
    ASSERT_NE(withParticles, nullptr);
    display.CardShowing();
    // Thirty steps of 0.05 add up to 1.5, which gives the emitter time to throw something before
    // the holder's children are counted.
    for (int i = 0; i < 30; ++i) particles.Advance(0.05f, 0.05f);
    Node* holder = host.Find("cardBackDisplay/particles");
    ASSERT_NE(holder, nullptr);
    EXPECT_GT(holder->ChildCount(), 0u) << "the shown back throws particles";
    // Sorting is switched on the host node itself, not on the display object below it.
    display.TurnOnSorting();
    EXPECT_TRUE(host.OverridesSorting());
    display.TurnOffSorting();
    EXPECT_FALSE(host.OverridesSorting());
    display.CardHide();
    EXPECT_FALSE(withParticles->IsShowing());
    // This count covers the whole particle system, so the check relies on no other emitter running
    // in this test.
    EXPECT_EQ(particles.BusyEmitters(), 0) << "hidden, its particles are cleared";

    display.ClearBacks();
    // Basic is also the answer when no back is set, so the child count below is what proves the
    // display is gone.
    EXPECT_EQ(display.GetCardBackType(), CardBackType::Basic);
    EXPECT_EQ(host.ChildCount(), 0u);
}

TEST_F(CardBackTest, TheRunsCardsWearThePlayersBack) {
    Player record = RunTestPlayer();
    // The worn back 30 is also in the owned list, which keeps the record consistent.
    record.PurchasedCardBacks = std::optional<std::string>("[0,1,30]");
    record.CardBackID = 30;
    // The player is installed before the deck starts, so back 30 is already worn when the cards
    // are laid out.
    SetUpPlayer(record);
    StartDeck(31);
    for (EncounterCardController* card : gameflow.remainingCards) {
        EXPECT_EQ(card->CardBack().CardBackID(), 30);
        // The id alone would not show what is drawn, so the sprite on the card's own node is
        // checked as well.
        EXPECT_EQ(RequireImage(card->GetNode(), "cardBack").sprite, "cardback_30");
        EXPECT_EQ(card->GetCardBackType(), CardBackType::Particle);
    }
}

}  // namespace
}  // namespace delvyn::test
