#include "run/EncounterCardLayout.h"

namespace delvyn {

namespace {
Node& Part(Node& parent, const char* name, float x, float y, float w, float h) {
    Node& node = parent.AddChild(name);
    node.SetPosition(x, y);
    node.SetSize(w, h);
    return node;
}

Node& Label(Node& parent, const char* name, float x, float y) {
    Node& node = Part(parent, name, x, y, 140, 70);
    node.AddText();
    return node;
}

Node& Picture(Node& parent, const char* name, float x, float y, float w, float h) {
    Node& node = Part(parent, name, x, y, w, h);
    node.AddImage();
    return node;
}
}  // namespace

Node& EncounterCardLayout::Build(Node& parent, const std::string& name) {
    Node& card = parent.AddChild(name);
    card.SetSize(WIDTH, HEIGHT);
    card.AddAnimator().SetClipSet("card");

    Node& back = Picture(card, "cardBack", 0, 0, WIDTH, HEIGHT);
    Part(back, "cardBackAnimation", 0, 0, WIDTH, HEIGHT).SetActive(false);
    Picture(card, "mainPicture", 0, -60, 360, 360);
    Picture(card, "insertBackground", 0, 200, 380, 160);
    Picture(card, "insert", 0, 200, 380, 160);
    Picture(card, "frame", 0, 0, WIDTH, HEIGHT);

    Node& enemy = Part(card, "enemyArea", 0, 230, WIDTH, 120);
    Label(enemy, "damageText", -120, 0);
    Label(enemy, "healthText", 120, 0);
    Picture(enemy, "attackStatusIcon", -40, 0, 60, 60);

    Node& chest = Part(card, "chestArea", 0, 230, WIDTH, 120);
    Label(chest, "gearCountText", -120, 0);
    Label(chest, "coinText", 120, 0);

    Node& rest = Part(card, "restArea", 0, 230, WIDTH, 120);
    Label(rest, "healText", 0, 0);

    Picture(card, "healthStatusIcon", 170, 170, 60, 60);
    Part(card, "statusFlash", 0, 0, WIDTH, HEIGHT).AddAnimator();

    Node& flyoff = Part(card, "flyoff", 0, -200, 300, 100);
    flyoff.AddAnimator();
    Label(flyoff, "flyoffText", 0, 0);
    Picture(flyoff, "flyoffStatusIcon", 110, 0, 60, 60);

    Picture(card, "missMark", 0, 0, 300, 150).SetActive(false);
    Picture(card, "critMark", 0, -100, 300, 150).SetActive(false);
    Picture(card, "deathMark", 0, 0, 360, 360).SetActive(false);
    return card;
}

}  // namespace delvyn
