/*
 * Builds the loot screen's whole node tree in one pass and returns its root switched off. The
 * small helpers place a part, then attach its text, image or button; both cards share
 * BuildCardFace and differ only in what Build adds afterwards. Positions are offsets from the
 * parent's centre, with y growing downwards. Parts are added from back to front, so the order of
 * the calls decides what covers what.
 */
#include "run/LootScreenLayout.h"

#include "run/DamageHealthEquipment.h"
#include "ui/LayoutParts.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
using namespace LayoutParts;

// The text wraps at the part's own width, so w sets the line length as well as the size.
Node& Label(Node& parent, const char* name, float x, float y, float w, float h, float fontSize, Color color,
            const char* text = "") {
    Node& node = Part(parent, name, x, y, w, h);
    RichText& rich = node.AddText(text);
    rich.SetFontSize(fontSize);
    rich.SetColor(color);
    rich.SetWrapWidth(w);
    return node;
}

// The badge's two sides share one spot; their icon, number and arrow sit in a row.
void LayOutBadge(Node& badge) {
    for (const char* side : {"damageBadge", "healthBadge"}) {
        // Sides and arrows are looked up by name and skipped when absent, but a valueText node
        // that is found must carry a text.
        Node* part = badge.FindChild(side);
        if (!part) continue;
        part->SetSize(70, 70);
        part->SetPosition(-90, 0);
        if (Node* value = part->FindChild("valueText")) {
            value->SetPosition(110, 0);
            value->GetText()->SetFontSize(56);
            value->GetText()->SetColor(UiPalette::Text());
        }
        for (const char* arrow : {"upArrow", "downArrow"}) {
            if (Node* mark = part->FindChild(arrow)) {
                mark->SetPosition(200, 0);
                mark->SetSize(52, 52);
            }
        }
    }
}

void BuildCardFace(Node& card) {
    const float w = LootScreenLayout::CARD_WIDTH;
    const float h = LootScreenLayout::CARD_HEIGHT;
    Part(card, "rarityFrame", 0, 0, w, h).AddImage();
    // Half the height is subtracted to measure from the top edge: on a 600 high card the name sits
    // at -300 + 64 = -236.
    Label(card, "nameText", 0, -h * 0.5f + 64, w - 50, 96, 38, UiPalette::Text());
    Part(card, "picture", 0, -48, 260, 260).AddImage();
    Part(card, "statusIcon", -w * 0.5f + 62, 128, 56, 56).AddImage();
    Label(card, "statusText", 28, 128, w - 120, 80, 28, UiPalette::Parchment());
    // The plate shares the badge's position and is added before it, so it lies behind the icon and
    // number.
    Shape(card, "badgePlate", 0, 214, w - 60, 84, UiKit::PANEL, UiPalette::PanelDark());
    Node& badge = DamageHealthEquipment::Build(card, "badge");
    badge.SetPosition(0, 214);
    LayOutBadge(badge);
}

// The height is fixed at 130; the arrow buttons change it through the returned node.
Node& TextButton(Node& parent, const char* name, const char* label, float x, float y, float w, Color tint) {
    Node& button = Shape(parent, name, x, y, w, 130, UiKit::BUTTON, tint);
    button.AddButton();
    Label(button, "label", 0, 0, w - 20, 110, 46, UiPalette::Text(), label);
    return button;
}
}  // namespace

Node& LootScreenLayout::Build(Node& parent) {
    Node& screen = parent.AddChild("lootScreen");
    screen.SetSize(1080, 1920);
    screen.SetSorting(DRAW_LAYER, 0);
    Node& area = Part(screen, "lootArea", 0, 0, 1080, 1920);
    Shape(area, "shade", 0, 0, 1080, 1920, UiKit::RECT, UiPalette::Background());
    Shape(area, "window", 0, -60, 1040, 1130, UiKit::PANEL, UiPalette::Panel());
    Label(area, "title", 0, -550, 900, 90, 64, UiPalette::Gold(), "YOUR HAUL");
    // Each card is 420 wide and centred 225 from the middle, so it spans 15 to 435, which leaves a
    // gap of 30 between the two.
    const float x = CARD_X;
    const float y = CARD_Y;
    Label(area, "foundLabel", -x, y - CARD_HEIGHT * 0.5f - 40, 400, 50, 30, UiPalette::TextDim(), "FOUND");
    Label(area, "equippedLabel", x, y - CARD_HEIGHT * 0.5f - 40, 400, 50, 30, UiPalette::TextDim(), "EQUIPPED");

    Node& found = Part(area, "foundCard", -x, y, CARD_WIDTH, CARD_HEIGHT);
    found.AddAnimator().SetClipSet("lootCard");
    BuildCardFace(found);
    // What the find sells for, with the coin it is paid in.
    Part(found, "valueIcon", -44, CARD_HEIGHT * 0.5f + 44, 48, 48).AddImage("icon_coin");
    Label(found, "valueText", 30, CARD_HEIGHT * 0.5f + 44, 160, 60, 36, UiPalette::Coin());
    Label(found, "countText", CARD_WIDTH * 0.5f - 40, -CARD_HEIGHT * 0.5f - 40, 120, 50, 30, UiPalette::Parchment());
    // Added after the card face so that the overlay and its stamp cover it.
    Node& sold = Part(found, "soldOverlay", 0, 0, CARD_WIDTH, CARD_HEIGHT);
    Part(sold, "stamp", 0, -48, 240, 240).AddImage();
    // The worn mark sits on the picture's corner, clear of the name.
    Part(found, "equippedOverlay", CARD_WIDTH * 0.5f - 62, -118, 96, 96).AddImage("equipped_overlay");

    Node& equipped = Part(area, "equippedCard", x, y, CARD_WIDTH, CARD_HEIGHT);
    equipped.AddAnimator().SetClipSet("lootCard");
    BuildCardFace(equipped);
    Label(equipped, "boostText", CARD_WIDTH * 0.5f - 56, -CARD_HEIGHT * 0.5f + 30, 100, 60, 34, UiPalette::Good());

    // Works out to -130 + 300 + 150 = 320, which leaves room for the sale value that hangs 44
    // below the found card.
    const float buttonsY = y + CARD_HEIGHT * 0.5f + 150;
    TextButton(area, "sellButton", "SELL", -x, buttonsY, 400, UiPalette::Danger());
    TextButton(area, "equipButton", "EQUIP", x, buttonsY, 400, UiPalette::Good());
    // At 84 wide around 482 the arrows span 440 to 524, just clear of the cards' outer edge at 435
    // and inside the screen's half width of 540.
    TextButton(area, "leftArrow", "<", -482, y, 84, UiPalette::ButtonMuted()).SetSize(84, 150);
    TextButton(area, "rightArrow", ">", 482, y, 84, UiPalette::ButtonMuted()).SetSize(84, 150);
    Label(area, "bankedText", 0, buttonsY + 118, 960, 56, 32, UiPalette::Parchment());
    TextButton(area, "returnButton", "RETURN TO TOWN", 0, 700, 680, UiPalette::Button());
    // The screen starts hidden and must be switched on to be shown.
    screen.SetActive(false);
    return screen;
}

}  // namespace delvyn
