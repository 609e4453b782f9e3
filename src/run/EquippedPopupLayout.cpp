/*
 * Builds the popup's nodes with their sizes, places and colours, and leaves texts, pictures and
 * tap handling to the classes that use them. Build makes the whole popup and calls BuildCard for
 * its panel; BuildCard also serves alone for screens that show just the card. Node names are the
 * contract here: the card and the popup's controller find their parts by them.
 */
#include "run/EquippedPopupLayout.h"

#include "run/DamageHealthEquipment.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
Node& Part(Node& parent, const char* name, Vec2 at, float w, float h) {
    Node& node = parent.AddChild(name);
    node.SetPosition(at);
    node.SetSize(w, h);
    return node;
}

// A wrap of 0 leaves the text's wrap width untouched; the status and description texts pass the
// width of their own node.
RichText& Text(Node& node, float fontSize, Color color, float wrap = 0.0f) {
    RichText& text = node.AddText();
    text.SetFontSize(fontSize);
    text.SetColor(color);
    if (wrap > 0.0f) text.SetWrapWidth(wrap);
    return text;
}
}  // namespace

Node& EquippedPopupLayout::BuildCard(Node& parent, const std::string& name) {
    Node& panel = Part(parent, name.c_str(), {0, 0}, CARD_WIDTH, CARD_HEIGHT);
    Part(panel, "rarityFrame", {0, 0}, CARD_WIDTH, CARD_HEIGHT).AddImage();
    Text(Part(panel, "nameText", NAME_POSITION, 700, 90), 52, UiPalette::Text());
    Text(Part(panel, "boostText", {300, -330}, 120, 80), 40, UiPalette::Good());
    Part(panel, "picture", {0, -130}, 340, 340).AddImage();
    Part(panel, "statusIcon", {-300, 110}, 70, 70).AddImage();
    Text(Part(panel, "statusText", {40, 110}, 580, 80), 32, UiPalette::Parchment(), 580);
    Text(Part(panel, "descriptionText", {0, 210}, 700, 110), 32, UiPalette::Text(), 700);
    Text(Part(panel, "functionalDescriptionText", {0, 310}, 700, 110), 30, UiPalette::TextDim(), 700);
    Node& badge = DamageHealthEquipment::Build(panel, "badge");
    // The badge sits below the functional description, which is centred at 310 and 110 high and so
    // ends at 365. A 64 high badge part centred at 410 starts at 378.
    badge.SetPosition(0, 410);
    // Both kinds get the same place, because the card gives the badge a single value at a time.
    // The part's children are placed relative to it: the number at 100 lands at 30 within the
    // badge, the arrow at 200 lands at 130. A child that is not found is skipped.
    for (const char* side : {"damageBadge", "healthBadge"}) {
        if (Node* part = badge.FindChild(side)) {
            part->SetSize(64, 64);
            part->SetPosition(-70, 0);
            if (Node* value = part->FindChild("valueText")) {
                value->SetPosition(100, 0);
                value->GetText()->SetFontSize(52);
            }
            // Clear of the larger number: an upgrade's arrow follows it instead of covering it.
            for (const char* arrow : {"upArrow", "downArrow"}) {
                if (Node* mark = part->FindChild(arrow)) mark->SetPosition(200, 0);
            }
        }
    }
    return panel;
}

Node& EquippedPopupLayout::Build(Node& parent) {
    Node& popup = parent.AddChild("equippedPopup");
    popup.SetSize(1080, 1920);
    popup.SetSorting(DRAW_LAYER, 0);
    popup.AddAnimator().SetClipSet("popup");

    Part(popup, "background", {0, 0}, 1080, 1920).AddImage().tint = Color{0.0f, 0.0f, 0.0f, 0.7f};

    // Raised by 40, the 1000 high card reaches down to 460, while the 130 high close button
    // centred at 600 begins at 535.
    BuildCard(popup, "panel").SetPosition(0, -40);

    Node& close = Part(popup, "closeButton", {0, 600}, 360, 130);
    close.AddImage(UiKit::BUTTON).tint = UiPalette::Button();
    // The button gets no handler here; EquippedLootController sets it after the build.
    close.AddButton();
    Text(Part(close, "label", {0, 0}, 340, 110), 48, UiPalette::Text()).SetText("CLOSE");
    // Built hidden, so nothing shows until the controller opens it.
    popup.SetActive(false);
    return popup;
}

}  // namespace delvyn
