#include "run/DungeonScreenLayout.h"

namespace delvyn {

namespace {
Node& Part(Node& parent, const char* name, float x, float y, float w, float h) {
    Node& node = parent.AddChild(name);
    node.SetPosition(x, y);
    node.SetSize(w, h);
    return node;
}

Node& Label(Node& parent, const char* name, float x, float y, float w, float h, const char* text = "") {
    Node& node = Part(parent, name, x, y, w, h);
    node.AddText(text);
    return node;
}

Node& Picture(Node& parent, const char* name, float x, float y, float w, float h, const char* sprite = "") {
    Node& node = Part(parent, name, x, y, w, h);
    node.AddImage(sprite);
    return node;
}

Node& TextButton(Node& parent, const char* name, const char* label, float x, float y, float w, float h) {
    Node& button = Picture(parent, name, x, y, w, h, "button_plate");
    button.AddButton();
    Label(button, "label", 0, 0, w - 20, h - 20, label);
    return button;
}

void BuildPlayerCard(Node& dungeon) {
    Node& card = Picture(dungeon, "playerCard", 0, 450, 420, 520, "player_card");
    card.AddAnimator();
    Label(card, "damageText", -120, 200, 140, 70, "0");
    Picture(card, "damageStatusIcon", -40, 200, 50, 50).SetActive(false);
    Label(card, "healthText", 120, 200, 140, 70, "0").AddAnimator();
    Picture(card, "healthStatusIcon", 40, 200, 50, 50).SetActive(false);
    Node& flyoff = Part(card, "flyoff", 0, -200, 300, 100);
    flyoff.AddAnimator();
    Label(flyoff, "flyoffText", 0, 0, 240, 90);
    Picture(flyoff, "flyoffStatusIcon", 120, 0, 60, 60).SetActive(false);
    Picture(card, "missMark", 0, 0, 300, 150, "miss_mark").SetActive(false);
    TextButton(card, "weaponButton", "WEAPON", -130, -80, 120, 100);
    TextButton(card, "armorButton", "ARMOR", 0, -80, 120, 100);
    TextButton(card, "trinketButton", "TRINKET", 130, -80, 120, 100);
}

void BuildChoiceButtons(Node& dungeon) {
    Node& buttons = Part(dungeon, "choiceButtons", 0, 0, 1080, 1920);
    buttons.AddAnimator();
    TextButton(buttons, "continueButton", "DARE", -360, 830, 320, 140);
    TextButton(buttons, "leaveButton", "FLEE", 360, 830, 320, 140);
    TextButton(buttons, "potionButton", "POTIONS", 0, 830, 280, 140);
    // The deck itself is tapped to flip on; its button covers the deck without drawing.
    Part(buttons, "deckButton", 0, -250, 420, 600).AddButton();
}

void BuildTreasure(Node& dungeon) {
    Node& treasure = Part(dungeon, "treasure", 0, -880, 1080, 120);
    Label(treasure, "treasureText", -300, 0, 200, 80, "0");
    Label(treasure, "coinsText", 300, 0, 200, 80, "0");
    Part(treasure, "treasureBurst", -300, 0, 200, 200).SetActive(false);
    Part(treasure, "coinsBurst", 300, 0, 200, 200).SetActive(false);
    Part(treasure, "treasureFallOff", -300, 0, 200, 200).SetActive(false);
    Part(treasure, "coinsFallOff", 300, 0, 200, 200).SetActive(false);
}

void BuildExpBar(Node& dungeon) {
    Node& bar = Part(dungeon, "expBar", 0, -780, 900, 60);
    bar.AddAnimator();
    Picture(bar, "dungeonExpBar", 0, 0, 900, 40, "exp_bar_run").AddAnimator();
    Picture(bar, "playerCurrentExpBar", 0, 0, 900, 40, "exp_bar_banked");
    Label(bar, "levelText", -500, 0, 100, 60, "1");
    Part(bar, "glow", 0, 0, 920, 60).SetActive(false);
    Part(bar, "fullBarParticles", 0, 0, 900, 60).SetActive(false);
    Part(bar, "levelUpParticles", -500, 0, 200, 200).SetActive(false);
}

void BuildEndingPanels(Node& dungeon) {
    Node& death = Part(dungeon, "playerDeath", 0, 450, 420, 520);
    Picture(death, "deathMark", 0, 0, 360, 360, "death_mark").AddAnimator();
    Label(death, "defeatText", 0, -700, 900, 200, "DEFEATED");

    Node& fled = Part(dungeon, "fled", 0, -200, 1080, 300);
    Label(fled, "fledText", 0, 0, 900, 200, "FLED").AddAnimator();

    Node& complete = Part(dungeon, "dungeonComplete", 0, -200, 1080, 900);
    Picture(complete, "shield", 0, -200, 500, 500, "complete_shield").AddAnimator();
    Node& text = Part(complete, "text", 0, 100, 900, 200);
    text.AddAnimator();
    Label(text, "retryText", 0, -50, 900, 90);
    Label(text, "multiplierText", 0, 50, 900, 90);
    Node& strip = Part(complete, "buttonStrip", 0, 350, 1080, 160);
    strip.AddAnimator();
    TextButton(strip, "continueButton", "REPLAY", -250, 0, 400, 140);
    TextButton(strip, "leaveButton", "LEAVE", 250, 0, 400, 140);
}
}  // namespace

Node& DungeonScreenLayout::Build(Node& parent) {
    Node& dungeon = parent.AddChild("dungeon");
    dungeon.SetSize(1080, 1920);
    Picture(dungeon, "background", 0, 0, 1080, 1920);
    Part(dungeon, "deck", 0, -250, 420, 600).AddAnimator();
    Label(dungeon, "questInfo", 0, -680, 900, 70);
    BuildPlayerCard(dungeon);
    BuildChoiceButtons(dungeon);
    BuildTreasure(dungeon);
    BuildExpBar(dungeon);
    BuildEndingPanels(dungeon);
    dungeon.SetActive(false);
    return dungeon;
}

}  // namespace delvyn
