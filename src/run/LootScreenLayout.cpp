#include "run/LootScreenLayout.h"

#include "run/DamageHealthEquipment.h"

namespace delvyn {

namespace {
Node& Part(Node& parent, const char* name, float x, float y, float w, float h) {
    Node& node = parent.AddChild(name);
    node.SetPosition(x, y);
    node.SetSize(w, h);
    return node;
}

void BuildCardFace(Node& card) {
    Part(card, "rarityFrame", 0, 0, 440, 640).AddImage();
    Part(card, "nameText", 0, -270, 400, 80).AddText();
    Part(card, "picture", 0, -60, 300, 300).AddImage();
    Part(card, "statusIcon", -160, 150, 60, 60).AddImage();
    Part(card, "statusText", 30, 150, 320, 80).AddText().SetWrapWidth(320);
    DamageHealthEquipment::Build(card, "badge").SetPosition(0, 250);
}

Node& TextButton(Node& parent, const char* name, const char* label, float x, float y, float w) {
    Node& button = Part(parent, name, x, y, w, 140);
    button.AddImage("button_plate");
    button.AddButton();
    Part(button, "label", 0, 0, w - 20, 120).AddText(label);
    return button;
}
}  // namespace

Node& LootScreenLayout::Build(Node& parent) {
    Node& screen = parent.AddChild("lootScreen");
    screen.SetSize(1080, 1920);
    screen.SetSorting(DRAW_LAYER, 0);
    Node& area = Part(screen, "lootArea", 0, 0, 1080, 1920);

    Node& found = Part(area, "foundCard", -250, -300, 440, 640);
    found.AddAnimator().SetClipSet("lootCard");
    BuildCardFace(found);
    Part(found, "valueText", 0, 300, 300, 70).AddText();
    Part(found, "countText", 0, -340, 200, 60).AddText();
    Node& sold = Part(found, "soldOverlay", 0, 0, 440, 640);
    Part(sold, "stamp", 0, 0, 300, 300).AddImage();
    Part(found, "equippedOverlay", 0, 0, 440, 640).AddImage("equipped_overlay");

    Node& equipped = Part(area, "equippedCard", 250, -300, 440, 640);
    equipped.AddAnimator().SetClipSet("lootCard");
    BuildCardFace(equipped);
    Part(equipped, "boostText", 170, -270, 100, 70).AddText();

    TextButton(area, "sellButton", "SELL", -250, 200, 360);
    TextButton(area, "equipButton", "EQUIP", 250, 200, 360);
    TextButton(area, "leftArrow", "<", -470, -300, 120);
    TextButton(area, "rightArrow", ">", 470, -300, 120);
    TextButton(area, "returnButton", "RETURN TO TOWN", 0, 600, 600);
    screen.SetActive(false);
    return screen;
}

}  // namespace delvyn
