// The equipped-gear popup and the value badge: what each kind of gear shows, the upgrade level
// beside the name, and the popup's opening and closing.
#include <string>
#include <vector>

#include "run/DamageHealthEquipment.h"
#include "run/EquippedLootController.h"
#include "ui/PopupStack.h"
#include "run/EquippedPopupLayout.h"
#include "run/LootUtility.h"
#include "run/RunColors.h"
#include "run/RunTestWorld.h"

namespace delvyn::test {
namespace {

// Opens, fills and closes the equipped-gear popup for a prepared player record, and checks the
// value badge both inside the popup and alone. The fixture listens to the sound cues and stores
// each one as a plain record, so a test can compare the whole sequence at once. The player must be
// set up before the popup is filled, because names, levels and values come from that record. Tests
// that look only at content fill the popup directly, while those about opening and closing go
// through the popup stack as well.
struct Played {
    std::string name;
    int priority;
    float delay;
    // Compares all three fields, the delay exactly, so a list of cues matches only with the same
    // entries in the same order.
    bool operator==(const Played&) const = default;
};

class EquippedPopupTest : public RunTest {
protected:
    EquippedPopupTest() : popup(world.Get<EquippedLootController>()) {
        // The listener is attached in the constructor body, when the played list already exists to
        // receive cues.
        sounds.onCue = [this](const RecordingSoundCues::Cue& cue) {
            // The cue's channel goes into the field called priority, so the middle number in the
            // expected lists below is a channel.
            played.push_back({cue.name, cue.channel, cue.delay});
        };
    }
    Node& Panel() { return RequireNode(popup.Root(), "panel"); }
    Node& PanelPart(const char* path) { return RequireNode(Panel(), path); }
    Node& Badge(const char* side) { return RequireNode(Panel(), std::string("badge/") + side); }

    EquippedLootController& popup;
    std::vector<Played> played;
};

// currentBoost is the level asked for, and 0 means none was asked. The two other boosts are the
// levels stored on the player.
struct BoostCase {
    LootType lootType;
    int currentBoost;
    int damageBoost;
    int healthBoost;
    const char* shown;
};

class EquippedBoostTextTest : public EquippedPopupTest, public testing::WithParamInterface<BoostCase> {};

TEST_P(EquippedBoostTextTest, ShowsTheAskedLevelElseTheWornOne) {
    const BoostCase c = GetParam();
    Player record = RunTestPlayer();
    record.DamageBoost = c.damageBoost;
    record.HealthBoost = c.healthBoost;
    // A trinket is worn in each case so that the trinket rows have an item to show.
    record.TrinketID = 1;
    SetUpPlayer(record);
    popup.UpdateEquippedItem(c.lootType, c.currentBoost, false);
    EXPECT_EQ(popup.BoostText(), c.shown);
}

// With damage 2 and health 1 stored, a weapon asked at 0 shows +2 and armour +1, while asking for
// 3 shows +3 whatever is stored. A level of 0 shows nothing, and trinkets show no level even when
// asked for 3.
INSTANTIATE_TEST_SUITE_P(
    Levels, EquippedBoostTextTest,
    testing::Values(BoostCase{LootType::Weapon, 0, 0, 0, ""}, BoostCase{LootType::Weapon, 0, 2, 1, "+2"},
                    BoostCase{LootType::Weapon, 3, 2, 1, "+3"}, BoostCase{LootType::Armor, 0, 2, 1, "+1"},
                    BoostCase{LootType::Armor, 0, 2, 0, ""}, BoostCase{LootType::Trinket, 0, 2, 1, ""},
                    BoostCase{LootType::Trinket, 3, 2, 1, ""}));

TEST_F(EquippedPopupTest, AWeaponShowsItsNameStatusAndUpgradedDamage) {
    Player record = RunTestPlayer();
    record.WeaponID = 6;  // Frost Blade: legendary, freezes (level 2)
    record.DamageBoost = 2;
    SetUpPlayer(record);
    popup.ShowEquippedWeapon(LootType::Weapon);

    // Both cues are requested on opening: the slide at once on channel 4 and the bag on channel 1,
    // 0.1 s later.
    EXPECT_EQ(played, (std::vector<Played>{{"Paper_Slide_Down_Fast", 4, 0.0f}, {"Bag_Open", 1, 0.1f}}));
    EXPECT_TRUE(popup.IsOpen());
    PopupStack& popups = PopupStack::In(world);
    popups.Apply();
    EXPECT_EQ(popups.Top(), &popup.Root()) << "the popup takes every tap";
    EXPECT_TRUE(RequireNode(popup.Root(), "closeButton").ActiveSelf());
    EXPECT_EQ(popup.Root().GetAnimator()->LastTrigger(), "open");

    EXPECT_EQ(popup.NameText(), "Frost Blade");
    EXPECT_EQ(PanelPart("nameText").GetText()->GetColor(), RgbColor(255, 255, 0));
    EXPECT_EQ(RequireImage(Panel(), "rarityFrame").sprite, LootUtility::Instance().GetRarityFrame(Rarity::Legendary));
    EXPECT_TRUE(PanelPart("statusText").ActiveSelf());
    EXPECT_EQ(PanelPart("statusText").GetText()->Text(), "Good chance to inflict <color=#BFE8F2>FREEZE</color>.");
    EXPECT_FALSE(PanelPart("descriptionText").ActiveSelf());
    EXPECT_FALSE(PanelPart("functionalDescriptionText").ActiveSelf());

    // The expected number comes from the same player service at level 2, the DamageBoost set
    // above, so the check follows the damage formula and does not repeat a fixed result.
    const int upgraded = players.GetPlayerDamageWithBoost(2);
    ASSERT_GT(upgraded, 10);
    EXPECT_TRUE(Badge("damageBadge").ActiveSelf());
    EXPECT_FALSE(Badge("healthBadge").ActiveSelf());
    EXPECT_EQ(RequireText(Badge("damageBadge"), "valueText").Text(), std::to_string(upgraded));
    // Looking at worn gear compares it with nothing, so neither arrow shows.
    EXPECT_FALSE(RequireNode(Badge("damageBadge"), "upArrow").ActiveSelf());
    EXPECT_FALSE(RequireNode(Badge("damageBadge"), "downArrow").ActiveSelf());

    // Drops the opening cues so that the next comparison sees only what closing plays.
    played.clear();
    popup.ClosePopup();
    EXPECT_EQ(played, (std::vector<Played>{{"Paper_Slide_Down_Fast", 3, 0.0f}}));
    popups.Apply();
    EXPECT_EQ(popups.Size(), 0u) << "taps reach the screen while the popup slides away";
    EXPECT_FALSE(RequireNode(popup.Root(), "closeButton").ActiveSelf());
    EXPECT_EQ(popup.Root().GetAnimator()->LastTrigger(), "close");
}

TEST_F(EquippedPopupTest, TheBackKeyClosesItAsItsCloseButtonDoes) {
    SetUpPlayer();
    PopupStack& popups = PopupStack::In(world);
    popup.ShowEquippedWeapon(LootType::Armor);
    played.clear();
    // The back key has to give the same cue and the same animator trigger as ClosePopup does in
    // the test above.
    EXPECT_TRUE(popups.Back());
    EXPECT_EQ(played, (std::vector<Played>{{"Paper_Slide_Down_Fast", 3, 0.0f}}));
    EXPECT_EQ(popup.Root().GetAnimator()->LastTrigger(), "close");
    EXPECT_FALSE(popups.Back()) << "once closing, it is off the stack";
    // Still one cue: the second press did not start another close.
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(EquippedPopupTest, ATrinketShowsItsDescriptionsInWhiteOnTheFifthFrame) {
    Player record = RunTestPlayer();
    record.TrinketID = 1;
    SetUpPlayer(record);
    popup.UpdateEquippedItem(LootType::Weapon, 0, false);  // a weapon first: the trinket must clear it
    popup.UpdateEquippedItem(LootType::Trinket, 0, false);

    EXPECT_EQ(popup.NameText(), "Owl Lens");
    EXPECT_EQ(PanelPart("nameText").GetText()->GetColor(), RunColors::WHITE);
    EXPECT_EQ(RequireImage(Panel(), "rarityFrame").sprite, LootUtility::Instance().GetRarityFrame(Rarity::Mythic));
    EXPECT_TRUE(PanelPart("descriptionText").ActiveSelf());
    EXPECT_EQ(PanelPart("descriptionText").GetText()->Text(), "An owl watches for you.");
    EXPECT_TRUE(PanelPart("functionalDescriptionText").ActiveSelf());
    EXPECT_EQ(PanelPart("functionalDescriptionText").GetText()->Text(), "+10 accuracy");
    // What the weapon turned on must be off again: its status line and icon, and the whole badge,
    // since a trinket has no damage or health value to show.
    EXPECT_FALSE(PanelPart("statusText").ActiveSelf());
    EXPECT_FALSE(PanelPart("statusIcon").ActiveSelf());
    EXPECT_FALSE(RequireNode(Panel(), "badge").ActiveSelf());
    EXPECT_EQ(PanelPart("nameText").Position().y, EquippedPopupLayout::TRINKET_NAME_POSITION.y);
}

TEST_F(EquippedPopupTest, TheUpgradeScreenShowsTheNextLevelWithAnUpArrow) {
    SetUpPlayer();
    // The asked level 4 drives both the +4 beside the name and the health value. The last
    // argument, true here, goes with the up arrow, which is absent when worn gear is merely shown.
    popup.UpdateEquippedItem(LootType::Armor, 4, true);
    EXPECT_EQ(popup.BoostText(), "+4");
    EXPECT_TRUE(Badge("healthBadge").ActiveSelf());
    EXPECT_FALSE(Badge("damageBadge").ActiveSelf());
    EXPECT_EQ(RequireText(Badge("healthBadge"), "valueText").Text(), std::to_string(players.GetPlayerHealthWithBoost(4)));
    EXPECT_TRUE(RequireNode(Badge("healthBadge"), "upArrow").ActiveSelf());
}

// One badge setup and its result. In each row side and hidden name opposite halves, so a test
// proves that one is on and the other off.
struct BadgeCase {
    LootType lootType;
    int value;
    Comparing comparing;
    const char* side;
    const char* hidden;
    const char* text;
    bool up;
    bool down;
};

class ValueBadgeTest : public testing::TestWithParam<BadgeCase> {};

TEST_P(ValueBadgeTest, ShowsOneSideWithThousandsAndTheComparisonsArrow) {
    const BadgeCase c = GetParam();
    // The badge is built under a bare node with no world. The root is declared first, so it is
    // destroyed after the badge that refers to nodes below it.
    Node root("root");
    DamageHealthEquipment badge(DamageHealthEquipment::Build(root, "badge"));
    badge.Setup(c.lootType, c.value, c.comparing);
    Node& shown = RequireNode(badge.Root(), c.side);
    EXPECT_TRUE(shown.ActiveSelf());
    EXPECT_FALSE(RequireNode(badge.Root(), c.hidden).ActiveSelf());
    EXPECT_EQ(RequireText(shown, "valueText").Text(), c.text);
    EXPECT_EQ(RequireNode(shown, "upArrow").ActiveSelf(), c.up);
    EXPECT_EQ(RequireNode(shown, "downArrow").ActiveSelf(), c.down);
}

// Values from a thousand up get a comma, as 12345 and 1000 show, and 40 stays as it is. Weapons
// use the damage side and armour the health side; Same leaves both arrows off.
INSTANTIATE_TEST_SUITE_P(Sides, ValueBadgeTest,
                         testing::Values(BadgeCase{LootType::Weapon, 12345, Comparing::Positive, "damageBadge",
                                                   "healthBadge", "12,345", true, false},
                                         BadgeCase{LootType::Armor, 40, Comparing::Negative, "healthBadge", "damageBadge",
                                                   "40", false, true},
                                         BadgeCase{LootType::Armor, 1000, Comparing::Same, "healthBadge", "damageBadge",
                                                   "1,000", false, false}));

TEST(ValueBadgeCompare, BetterWorseOrSame) {
    // The first argument is judged against the second: 12 against 10 is better, hence Positive.
    EXPECT_EQ(DamageHealthEquipment::Compare(12, 10), Comparing::Positive);
    EXPECT_EQ(DamageHealthEquipment::Compare(9, 10), Comparing::Negative);
    EXPECT_EQ(DamageHealthEquipment::Compare(10, 10), Comparing::Same);
    // Pins the numeric values too, so reordering the enumerators fails here even though the
    // comparisons above would still pass.
    EXPECT_EQ(static_cast<int>(Comparing::Positive), 0);
    EXPECT_EQ(static_cast<int>(Comparing::Same), 1);
    EXPECT_EQ(static_cast<int>(Comparing::Negative), 2);
}

}  // namespace
}  // namespace delvyn::test
