/*
 * Builds the dungeon screen as a tree of named nodes with fixed positions and returns it inactive.
 * Build adds the table, the deck and then one group at a time through the helpers, and siblings
 * added later lie in front, so the order of the calls is part of the layout. Child positions are
 * relative to the parent's centre. Controllers find their nodes by these names, so renaming a node
 * or moving it under another parent breaks their lookups.
 */
#include "run/DungeonScreenLayout.h"

#include "run/EncounterCardLayout.h"

#include "ui/LayoutParts.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
using namespace LayoutParts;

// A round gear button on the hero's card, its name under it.
void GearButton(Node& card, const char* name, const char* label, const char* picture, float x) {
    Node& button = Picture(card, name, x, DungeonScreenLayout::GEAR_ROW_Y, 118, 118, picture);
    button.AddButton();
    // The button reaches 59 below its centre and the label starts at 80 - 18 = 62, which leaves 3
    // units between them.
    Label(button, "label", 0, 80, 150, 36, label, 24, UiPalette::Parchment());
}

void BuildPlayerCard(Node& dungeon) {
    Node& card = Picture(dungeon, "playerCard", 0, DungeonScreenLayout::PLAYER_CARD_Y, 440, 500, "player_card");
    card.AddAnimator();
    Picture(card, "portrait", 0, -140, 170, 170, "player_portrait");
    // With centres 135 apart and buttons 118 wide, a gap of 17 is left between neighbours, and the
    // outer edges at 194 stay inside the card's half width of 220.
    GearButton(card, "weaponButton", "WEAPON", "gear_weapon", -135);
    GearButton(card, "armorButton", "ARMOR", "gear_armor", 0);
    GearButton(card, "trinketButton", "TRINKET", "gear_trinket", 135);
    Shape(card, "statsPlate", 0, 196, 396, 92, UiKit::PANEL, UiPalette::PanelDark());
    Picture(card, "damageIcon", -158, 196, 60, 60, "icon_damage");
    Label(card, "damageText", -66, 196, 110, 80, "0", 54, UiPalette::Text(), TextAlign::Left);
    Picture(card, "damageStatusIcon", -40, 150, 52, 52).SetActive(false);
    Picture(card, "healthIcon", 158, 196, 60, 60, "icon_health");
    Label(card, "healthText", 66, 196, 110, 80, "0", 54, UiPalette::Text(), TextAlign::Right).AddAnimator();
    Picture(card, "healthStatusIcon", 40, 150, 52, 52).SetActive(false);
    // The player's numbers rise over the portrait and stay on the player's own card, clear of the
    // enemy's plate just above it.
    Node& flyoff = Part(card, "flyoff", 0, DungeonScreenLayout::PLAYER_FLYOFF_Y, 300, 100);
    EncounterCardLayout::AddFlyOff(flyoff.AddAnimator(), DungeonScreenLayout::PLAYER_FLYOFF_Y);
    EncounterCardLayout::AddFlyOffBacking(flyoff);
    Label(flyoff, "flyoffText", 0, 0, 240, 90, "", 72, UiPalette::Danger());
    Picture(flyoff, "flyoffStatusIcon", 130, 0, 64, 64).SetActive(false);
    Picture(card, "missMark", 0, -140, 260, 260, "miss_mark").SetActive(false);
}

// The fight's last two blows, between the hero's card and the choices.
void BuildFightLog(Node& dungeon) {
    // The log covers 689 to 779, fitting between the hero's card, which ends at 690, and the
    // choice buttons, which start at 782.
    Node& log = Part(dungeon, "fightLog", 0, DungeonScreenLayout::FIGHT_LOG_Y, 1040, 90);
    Label(log, "earlierText", 0, -22, 1040, 40, "", 28, UiPalette::TextDim());
    Label(log, "latestText", 0, 20, 1040, 44, "", 32, UiPalette::Parchment());
}

void BuildChoiceButtons(Node& dungeon) {
    // A group the size of the canvas and centred on it lets its children use canvas rows such as
    // CHOICE_ROW_Y and DECK_Y unchanged.
    Node& buttons = Part(dungeon, "choiceButtons", 0, 0, 1080, 1920);
    buttons.AddAnimator();
    const float y = DungeonScreenLayout::CHOICE_ROW_Y;
    TextButton(buttons, "continueButton", "DARE", -355, y, 320, 136, UiPalette::Button());
    TextButton(buttons, "leaveButton", "FLEE", 355, y, 320, 136, UiPalette::Danger());
    TextButton(buttons, "potionButton", "POTIONS", 0, y, 300, 136, UiPalette::ButtonMuted());
    // The deck itself is tapped to flip on; its button covers the deck without drawing.
    Part(buttons, "deckButton", 0, DungeonScreenLayout::DECK_Y, 420, 600).AddButton();
}

void BuildTreasure(Node& dungeon) {
    // The strip runs from -654 to -570, where the experience bar's group begins, so making either
    // taller means moving the other.
    Node& treasure = Part(dungeon, "treasure", 0, -612, 1080, 84);
    Shape(treasure, "plate", 0, 0, 1000, 84, UiKit::PANEL, UiPalette::PanelDark());
    Picture(treasure, "treasureIcon", -440, 0, 64, 64, "icon_treasure");
    Label(treasure, "treasureText", -330, 0, 160, 70, "0", 46, UiPalette::Parchment(), TextAlign::Left);
    Picture(treasure, "coinsIcon", 250, 0, 64, 64, "icon_coin");
    Label(treasure, "coinsText", 360, 0, 160, 70, "0", 46, UiPalette::Coin(), TextAlign::Left);
    // The burst and fall-off nodes are bare, hidden anchors here; the treasure controller looks
    // them up by name and hands them to its effects.
    Part(treasure, "treasureBurst", -400, 0, 200, 200).SetActive(false);
    Part(treasure, "coinsBurst", 290, 0, 200, 200).SetActive(false);
    Part(treasure, "treasureFallOff", -330, 0, 200, 200).SetActive(false);
    Part(treasure, "coinsFallOff", 360, 0, 200, 200).SetActive(false);
}

void BuildExpBar(Node& dungeon) {
    Node& bar = Part(dungeon, "expBar", 0, -530, 1000, 80);
    bar.AddAnimator();
    Shape(bar, "track", 40, 0, 900, 40, UiKit::BAR, UiPalette::PanelDark());
    // Both fills share one position and size, so equal fill values end at the same point; they sit
    // 5 units inside the track on each side.
    Picture(bar, "dungeonExpBar", 40, 0, 890, 30, "exp_bar_run").AddAnimator();
    Picture(bar, "playerCurrentExpBar", 40, 0, 890, 30, "exp_bar_banked");
    Shape(bar, "levelBadge", -455, 0, 84, 84, UiKit::CIRCLE, UiPalette::Button());
    Label(bar, "levelText", -455, 0, 80, 60, "1", 40, UiPalette::Text());
    Part(bar, "glow", 40, 0, 920, 60).SetActive(false);
    Part(bar, "fullBarParticles", 40, 0, 900, 60).SetActive(false);
    Part(bar, "levelUpParticles", -455, 0, 200, 200).SetActive(false);
}

void BuildEndingPanels(Node& dungeon) {
    Node& death = Part(dungeon, "playerDeath", 0, DungeonScreenLayout::PLAYER_CARD_Y, 440, 500);
    Picture(death, "deathMark", 0, -40, 320, 320, "death_mark").AddAnimator();
    // The panel is centred at 440, so -140 - 440 = -580 puts the text back at the deck's row.
    Label(death, "defeatText", 0, DungeonScreenLayout::DECK_Y - DungeonScreenLayout::PLAYER_CARD_Y, 1000, 200, "DEFEATED",
          120, UiPalette::Danger());

    // The banner is the text's own image, so it shows and hides with the text.
    Node& fled = Part(dungeon, "fled", 0, DungeonScreenLayout::DECK_Y, 1080, 300);
    Node& fledText = Label(fled, "fledText", 0, 0, 1080, 240, "FLED", 120, UiPalette::Parchment());
    fledText.AddImage(UiKit::RECT).tint = Color{0.0f, 0.0f, 0.0f, 0.6f};
    fledText.AddAnimator();

    Node& complete = Part(dungeon, "dungeonComplete", 0, DungeonScreenLayout::DECK_Y, 1080, 900);
    Shape(complete, "window", 0, 70, 940, 820, UiKit::PANEL, UiPalette::Panel());
    Picture(complete, "shield", 0, -215, 220, 220, "complete_shield").AddAnimator();
    // The title, retry and multiplier lines share this node's animator, apart from the shield and
    // the buttons, which have their own.
    Node& text = Part(complete, "text", 0, 50, 900, 200);
    text.AddAnimator();
    Label(text, "titleText", 0, -118, 860, 76, "ZONE CLEARED", 64, UiPalette::Parchment());
    Label(text, "retryText", 0, -40, 860, 80, "", 52, UiPalette::Gold());
    Label(text, "multiplierText", 0, 40, 860, 70, "", 40, UiPalette::Text());
    Node& strip = Part(complete, "buttonStrip", 0, 280, 1080, 160);
    strip.AddAnimator();
    // These two names also occur under choiceButtons, so a lookup needs the parent's name as well.
    TextButton(strip, "continueButton", "REPLAY", -215, 0, 390, 136, UiPalette::Button());
    TextButton(strip, "leaveButton", "LEAVE", 215, 0, 390, 136, UiPalette::ButtonMuted());
}
}  // namespace

Node& DungeonScreenLayout::Build(Node& parent) {
    Node& dungeon = parent.AddChild("dungeon");
    dungeon.SetSize(1080, 1920);
    // The table: a tap on it hurries the card in play.
    Picture(dungeon, "background", 0, 0, 1080, 1920).AddButton();
    // The rest of the deck lies face down behind the card in play.
    Node& pile = Part(dungeon, "deckPile", 0, DECK_Y, 420, 600);
    // Each step back is shifted by another 8 and 7 units and tinted darker, which makes the pile
    // look deep.
    Picture(pile, "lower", 16, 14, 420, 600, "cardback_0").GetImage()->tint = Color{0.55f, 0.55f, 0.6f, 1.0f};
    Picture(pile, "upper", 8, 7, 420, 600, "cardback_0").GetImage()->tint = Color{0.75f, 0.75f, 0.8f, 1.0f};
    Part(dungeon, "deck", 0, DECK_Y, 420, 600).AddAnimator();
    Label(dungeon, "questInfo", 0, -478, 980, 44, "", 30, UiPalette::TextDim());
    BuildPlayerCard(dungeon);
    BuildFightLog(dungeon);
    BuildChoiceButtons(dungeon);
    BuildTreasure(dungeon);
    BuildExpBar(dungeon);
    // Added last so that the death, fled and completion panels lie over the groups built above.
    BuildEndingPanels(dungeon);
    dungeon.SetActive(false);
    return dungeon;
}

}  // namespace delvyn
