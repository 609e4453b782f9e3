// The player's card: the flying number's words and colours for each kind of hit, and the shown
// damage and health numbers.
#include <functional>
#include <string>

#include "run/PlayerCardController.h"
#include "run/RunColors.h"
#include "run/RunTestWorld.h"

namespace delvyn::test {
namespace {

// Checks what the player's card shows: the flying text for hits, misses, heals and blocks, and the
// damage and health numbers. The flyoff cases call the card directly and read the text, colour and
// icon back from its nodes. The blocking test goes through the player instead, to cover the sound
// and the trigger that come with the text.
class PlayerCardTest : public RunTest {
protected:
    PlayerCardTest() : card(world.Get<PlayerCardController>()), node(RequireNode(gameflow.DungeonRoot(), "playerCard")) {}
    RichText& FlyoffText() { return RequireText(node, "flyoff/flyoffText"); }
    bool FlyoffIconShown() { return RequireNode(node, "flyoff/flyoffStatusIcon").ActiveSelf(); }

    PlayerCardController& card;
    Node& node;
};

// One call on the card and what must be on show after it. The `what` text names the case in a
// failure message.
struct FlyoffCase {
    const char* what;
    std::function<void(PlayerCardController&)> show;
    const char* text;
    Color color;
    bool icon;
};

class PlayerFlyoffTest : public PlayerCardTest, public testing::WithParamInterface<FlyoffCase> {};

TEST_P(PlayerFlyoffTest, ShowsItsWordsInItsColour) {
    const FlyoffCase& c = GetParam();
    SCOPED_TRACE(c.what);
    // Without this the cases that expect no icon would pass even if the call never hid one.
    card.SetStatusFlyoff(StatusType::Frost, 1);  // an icon left from an earlier hit
    c.show(card);
    EXPECT_EQ(FlyoffText().Text(), c.text);
    EXPECT_EQ(FlyoffText().GetColor(), c.color);
    EXPECT_EQ(FlyoffIconShown(), c.icon);
}

// A stun reads STUNNED whatever the amount, so its 5 is not shown. An amount of 0 reads MISS with
// or without a status, but the status one is white and keeps its icon.
INSTANTIATE_TEST_SUITE_P(
    Hits, PlayerFlyoffTest,
    testing::Values(
        FlyoffCase{"plain hit", [](PlayerCardController& c) { c.SetDamageFlyoff(7); }, "-7", RunColors::DAMAGE, false},
        FlyoffCase{"plain miss", [](PlayerCardController& c) { c.SetDamageFlyoff(0); }, "MISS", RunColors::DAMAGE, false},
        FlyoffCase{"stunned", [](PlayerCardController& c) { c.SetStatusFlyoff(StatusType::Stun, 5); }, "STUNNED",
                   RunColors::DAMAGE, true},
        FlyoffCase{"status miss", [](PlayerCardController& c) { c.SetStatusFlyoff(StatusType::Poison, 0); }, "MISS",
                   RunColors::WHITE, true},
        FlyoffCase{"status hit", [](PlayerCardController& c) { c.SetStatusFlyoff(StatusType::Poison, 3); }, "-3",
                   RunColors::DAMAGE, true},
        FlyoffCase{"heal", [](PlayerCardController& c) { c.SetHealFlyoff(10); }, "+10", RgbColor(0, 201, 66), false},
        FlyoffCase{"blocked", [](PlayerCardController& c) { c.SetBlockedFlyoff(); }, "BLOCKED", RgbColor(155, 55, 255),
                   false}));

TEST_F(PlayerCardTest, ABlockedHitSoundsAndFliesOff) {
    SetUpPlayer();
    player.SetupPlayer();
    std::vector<std::pair<std::string, int>> heard;
    // The hook notes each cue with its channel as it is played, so the check below also fails on
    // an extra sound or a wrong order.
    sounds.onCue = [&](const RecordingSoundCues::Cue& cue) { heard.emplace_back(cue.name, cue.channel); };
    player.AddBarrierForDuration(1);
    // Blocking takes two calls: BlockedDamage spends a charge and tells whether the hit is
    // stopped, then BlockDamage plays the sound and shows the word.
    ASSERT_TRUE(player.BlockedDamage());
    player.BlockDamage();
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"Block", 1}}));
    EXPECT_EQ(FlyoffText().Text(), "BLOCKED");
    EXPECT_EQ(RequireNode(node, "flyoff").GetAnimator()->TimesTriggered("fly_off"), 1);
    EXPECT_EQ(player.currentHealth, player.maxHealth);
    // The single charge is gone, so the next hit would not be blocked.
    EXPECT_FALSE(player.BlockedDamage());
}

TEST_F(PlayerCardTest, NumbersNeverShowBelowZeroAndTurnGreenWithABuff) {
    // Health below zero is clamped in the text alone: -3 reads as 0.
    card.SetPlayerHealth(-3, false);
    EXPECT_EQ(RequireText(node, "healthText").Text(), "0");
    EXPECT_EQ(RequireText(node, "healthText").GetColor(), RunColors::WHITE);
    card.SetPlayerHealth(1200, true);
    // Thousands are grouped with a comma.
    EXPECT_EQ(RequireText(node, "healthText").Text(), "1,200");
    EXPECT_EQ(RequireText(node, "healthText").GetColor(), RgbColor(0, 201, 66));
    card.SetPlayerDamage(12, true);
    EXPECT_EQ(RequireText(node, "damageText").GetColor(), RgbColor(0, 201, 66));
    // Setting the number without a buff must also turn the colour back from green to white.
    card.SetPlayerDamage(12, false);
    EXPECT_EQ(RequireText(node, "damageText").Text(), "12");
    EXPECT_EQ(RequireText(node, "damageText").GetColor(), RunColors::WHITE);
}

}  // namespace
}  // namespace delvyn::test
