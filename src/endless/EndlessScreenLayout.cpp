/*
 * Creates the endless table's nodes in one pass at fixed places on a 1080 by 1920 screen, measured
 * from each parent's centre with y growing downwards. Build adds the background first and the tap
 * blocker last, and hides the nodes that are not wanted at the start. BuildCard is called
 * separately for each card placed under the deck.
 */
#include "endless/EndlessScreenLayout.h"

#include "run/EncounterCardLayout.h"
#include "ui/LayoutParts.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
using namespace LayoutParts;

// The caption lies below the picture: the button's lower edge is at 59, and the label, 36 high
// around 80, starts at 62.
void GearButton(Node& card, const char* name, const char* label, const char* picture, float x) {
    Node& button = Picture(card, name, x, EndlessScreenLayout::GEAR_ROW_Y, 118, 118, picture);
    button.AddButton();
    Label(button, "label", 0, 80, 150, 36, label, 24, UiPalette::Parchment());
}

void BuildPlayerCard(Node& screen) {
    Node& card = Picture(screen, "playerCard", 0, EndlessScreenLayout::PLAYER_CARD_Y, 440, 500, "player_card");
    card.AddAnimator();
    Picture(card, "portrait", 0, -140, 170, 170, "player_portrait");
    GearButton(card, "weaponButton", "WEAPON", "gear_weapon", -80);
    GearButton(card, "armorButton", "ARMOR", "gear_armor", 80);
    // Damage and health mirror each other around the card's middle. The damage text spans -121 to
    // -11 and is aligned left, towards its icon, which ends at -128; the health text does the same
    // on the right.
    Shape(card, "statsPlate", 0, 196, 396, 92, UiKit::PANEL, UiPalette::PanelDark());
    Picture(card, "damageIcon", -158, 196, 60, 60, "icon_damage");
    Label(card, "damageText", -66, 196, 110, 80, "0", 54, UiPalette::Text(), TextAlign::Left);
    // The status icons get no picture here and start hidden.
    Picture(card, "damageStatusIcon", -40, 150, 52, 52).SetActive(false);
    Picture(card, "healthIcon", 158, 196, 60, 60, "icon_health");
    Label(card, "healthText", 66, 196, 110, 80, "0", 54, UiPalette::Text(), TextAlign::Right);
    Picture(card, "healthStatusIcon", 40, 150, 52, 52).SetActive(false);
    Node& flyoff = Part(card, "flyoff", 0, EndlessScreenLayout::PLAYER_FLYOFF_Y, 300, 100);
    // The animation gets the same y at which the part was placed, so the two have to be changed
    // together.
    EncounterCardLayout::AddFlyOff(flyoff.AddAnimator(), EndlessScreenLayout::PLAYER_FLYOFF_Y);
    EncounterCardLayout::AddFlyOffBacking(flyoff);
    Label(flyoff, "flyoffText", 0, 0, 240, 90, "", 72, UiPalette::Danger());
    Picture(flyoff, "flyoffStatusIcon", 130, 0, 64, 64).SetActive(false);
    Picture(card, "missMark", 0, -140, 260, 260, "miss_mark").SetActive(false);
}

void BuildChoiceButtons(Node& screen) {
    Node& buttons = Part(screen, "choiceButtons", 0, 0, 1080, 1920);
    // The three buttons share the width evenly: DARE spans -515 to -195, RUNES -150 to 150 and
    // FLEE 195 to 515, which leaves gaps of 45 and margins of 25.
    const float y = EndlessScreenLayout::CHOICE_ROW_Y;
    TextButton(buttons, "dareButton", "DARE", -355, y, 320, 136, UiPalette::Button());
    TextButton(buttons, "fleeButton", "FLEE", 355, y, 320, 136, UiPalette::Danger());
    TextButton(buttons, "runebookButton", "RUNES", 0, y, 300, 136, UiPalette::ButtonMuted());
}

void BuildEndingPanels(Node& screen) {
    Node& death = Part(screen, "playerDeath", 0, EndlessScreenLayout::PLAYER_CARD_Y, 440, 500);
    Picture(death, "deathMark", 0, -40, 320, 320, "death_mark").AddAnimator();
    // The parent is centred on the player card, so the deck's y is converted to its space: -150 -
    // 440 = -590 puts the text over the deck.
    Label(death, "defeatText", 0, EndlessScreenLayout::DECK_Y - EndlessScreenLayout::PLAYER_CARD_Y, 1000, 200, "DEFEATED",
          120, UiPalette::Danger());
    Node& fled = Part(screen, "fled", 0, EndlessScreenLayout::DECK_Y, 1080, 300);
    Node& fledText = Label(fled, "fledText", 0, 0, 1080, 240, "FLED", 120, UiPalette::Parchment());
    fledText.AddImage(UiKit::RECT).tint = Color{0.0f, 0.0f, 0.0f, 0.6f};
    fledText.AddAnimator();
}
}  // namespace

Node& EndlessScreenLayout::Build(Node& parent) {
    Node& screen = parent.AddChild("endless");
    screen.SetSize(1080, 1920);
    Picture(screen, "background", 0, 0, 1080, 1920, "bg_duvezor_boss");
    Part(screen, "deck", 0, DECK_Y, EncounterCardLayout::WIDTH, EncounterCardLayout::HEIGHT);
    BuildPlayerCard(screen);
    BuildChoiceButtons(screen);
    Part(screen, "coinBurst", 0, DECK_Y, 300, 300).SetActive(false);
    BuildEndingPanels(screen);
    // Covers the whole screen with a button that has no handler; added after the table's other
    // nodes, it takes their taps while it is active.
    Node& blocker = Part(screen, "tapBlocker", 0, 0, 1080, 1920);
    blocker.AddButton();
    blocker.SetActive(false);
    screen.SetActive(false);
    return screen;
}

// The trap section spans the whole card and starts hidden, so a card without a trap keeps the look
// EncounterCardLayout gave it.
Node& EndlessScreenLayout::BuildCard(Node& deck, const std::string& name) {
    Node& card = EncounterCardLayout::Build(deck, name);
    // The trap's game fills it (EndlessTrapSectionLayout) when the card is a trap.
    Part(card, "trapArea", 0, 0, EncounterCardLayout::WIDTH, EncounterCardLayout::HEIGHT).SetActive(false);
    return card;
}

}  // namespace delvyn
