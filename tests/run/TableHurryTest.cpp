// A tap on the table hurries the card in play: the same rolls, the same outcome, sooner; the hurry
// ends with the card and never touches the player's own turn.
#include <string>
#include <vector>

#include "run/RunTestWorld.h"

namespace delvyn::test {
namespace {

// One run of a zone, played card by card, with or without a tap on the table after each flip.
class PlayedZone : public RunTest {
public:
    struct Outcome {
        std::vector<std::string> cards;  // after each card: state, health, coins, experience
        double gameSeconds = 0.0;
        double realSeconds = 0.0;
        bool hurryOutlivedACard = false;
    };

    Outcome Play(int zoneID, bool tapTheTable) {
        SetUpPlayer();
        Engine& engine = sandbox.GetEngine();
        StartZone(zoneID);
        Outcome out;
        const double gameStart = engine.GameTime();
        const double realStart = engine.RealTime();
        for (int card = 0; card < 40 && gameflow.state == RunState::Choosing; ++card) {
            gameflow.ContinueButton();
            if (tapTheTable) TapTable();
            if (!RunUntil([&] { return gameflow.state != RunState::Flipping && gameflow.state != RunState::Fighting; }))
                break;
            if (!RunUntil([&] { return gameflow.ChoiceButtonsActive() || gameflow.state == RunState::Defeated; })) break;
            out.hurryOutlivedACard |= engine.Hurry() != 1.0f || gameflow.Hurried();
            out.cards.push_back(std::to_string(gameflow.state) + " " + std::to_string(player.currentHealth) + " " +
                                std::to_string(loot.earnedCoins) + " " + std::to_string(loot.earnedExp));
            if (gameflow.state == RunState::DeckComplete) break;
        }
        out.gameSeconds = engine.GameTime() - gameStart;
        out.realSeconds = engine.RealTime() - realStart;
        return out;
    }

private:
    void TestBody() override {}

    // A finger on the bare table, beside the cards, in the frame after the flip began.
    void TapTable() {
        Scene& scene = sandbox.GetScene();
        Node* table = gameflow.DungeonRoot().Find("background");
        ASSERT_NE(table, nullptr);
        ASSERT_EQ(scene.HitTest(TABLE_X, TABLE_Y), table) << "the point is bare table";
        sandbox.GetEngine().QueueTap(TABLE_X, TABLE_Y);
        sandbox.RunFor(Engine::FRAME_SECONDS);
        EXPECT_TRUE(gameflow.Hurried()) << "the tap hurried the card";
    }
    static constexpr float TABLE_X = 40.0f;
    static constexpr float TABLE_Y = 1500.0f;
};

TEST(TableHurryTest, AHurriedZoneEndsExactlyAsAnUnhurriedOneOnlySooner) {
    for (int zoneID : {1, 3, 5}) {  // fights, a fight and a chest, a rest and a fight
        const PlayedZone::Outcome calm = PlayedZone{}.Play(zoneID, false);
        const PlayedZone::Outcome hurried = PlayedZone{}.Play(zoneID, true);
        ASSERT_EQ(calm.cards.size(), 2u) << "zone " << zoneID << " played to its end";
        EXPECT_EQ(hurried.cards, calm.cards) << "zone " << zoneID << ": same seed, same rolls, same outcome";
        EXPECT_LT(hurried.realSeconds, calm.realSeconds / 2) << "zone " << zoneID << ": the cards' waits ran faster";
        EXPECT_FALSE(hurried.hurryOutlivedACard) << "zone " << zoneID << ": the hurry ends with the card";
    }
}

class TableOutsideACardTest : public RunTest {};

TEST_F(TableOutsideACardTest, HurriesNothing) {
    SetUpPlayer();
    StartZone(1);
    ASSERT_EQ(gameflow.state, RunState::Choosing);
    gameflow.HurryCard();
    EXPECT_FALSE(gameflow.Hurried()) << "the player's own turn is never hurried";
    EXPECT_EQ(sandbox.GetEngine().Hurry(), 1.0f);
}

}  // namespace
}  // namespace delvyn::test
