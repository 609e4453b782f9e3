#include "run/EquippedPopupLayout.h"

#include "run/DamageHealthEquipment.h"

namespace delvyn {

namespace {
Node& Part(Node& parent, const char* name, Vec2 at, float w, float h) {
    Node& node = parent.AddChild(name);
    node.SetPosition(at);
    node.SetSize(w, h);
    return node;
}
}  // namespace

Node& EquippedPopupLayout::Build(Node& parent) {
    Node& popup = parent.AddChild("equippedPopup");
    popup.SetSize(1080, 1920);
    popup.SetSorting(DRAW_LAYER, 0);
    popup.AddAnimator().SetClipSet("popup");

    Part(popup, "background", {0, 0}, 1080, 1920).AddImage().tint = Color{0.0f, 0.0f, 0.0f, 0.6f};

    Node& panel = Part(popup, "panel", {0, 0}, 800, 1000);
    Part(panel, "rarityFrame", {0, 0}, 800, 1000).AddImage();
    Part(panel, "nameText", NAME_POSITION, 700, 90).AddText();
    Part(panel, "boostText", {300, -330}, 120, 80).AddText();
    Part(panel, "picture", {0, -100}, 360, 360).AddImage();
    Part(panel, "statusIcon", {-250, 200}, 70, 70).AddImage();
    Part(panel, "statusText", {40, 200}, 560, 80).AddText().SetWrapWidth(560);
    Part(panel, "descriptionText", {0, 220}, 700, 120).AddText().SetWrapWidth(700);
    Part(panel, "functionalDescriptionText", {0, 330}, 700, 120).AddText().SetWrapWidth(700);
    DamageHealthEquipment::Build(panel, "badge").SetPosition(0, 400);

    Node& close = Part(popup, "closeButton", {0, 620}, 360, 140);
    close.AddImage("button_plate");
    close.AddButton();
    Part(close, "label", {0, 0}, 340, 120).AddText("CLOSE");
    popup.SetActive(false);
    return popup;
}

}  // namespace delvyn
