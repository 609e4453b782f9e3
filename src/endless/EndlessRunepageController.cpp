/*
 * Lays out the rune page and fills it from one PlayerRune at a time. The constructor makes the
 * nodes and ends with an empty page; after that Draw does all the updating. Draw looks its labels
 * up by name under the details node, so a label renamed in the constructor has to be renamed there
 * too.
 */
#include "endless/EndlessRunepageController.h"

#include <algorithm>
#include <cctype>

#include "common/TextFormat.h"
#include "platform/Scene.h"
#include "ui/RequireNode.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float PAGE_WIDTH = 860.0f;
constexpr float PAGE_HEIGHT = 700.0f;
constexpr float RUNE_SIZE = 300.0f;
constexpr float RUNE_Y = -150.0f;

Node& BuildPage(Node& parent) {
    Node& page = UiKit::Panel(parent, "runePage", {PAGE_WIDTH, PAGE_HEIGHT}, UiPalette::PanelDark());
    Node& rune = page.AddChild("rune");
    rune.SetSize(RUNE_SIZE, RUNE_SIZE);
    rune.SetPosition(0, RUNE_Y);
    rune.AddChild("face").SetSize(RUNE_SIZE * 0.8f, RUNE_SIZE * 0.8f);
    return page;
}

// Makes a label with no text and returns its node, so the caller can set a fixed caption at once
// or leave the text to Draw.
Node& Text(Node& parent, const char* name, Vec2 at, Vec2 size, float fontSize, Color colour,
           TextAlign align = TextAlign::Center) {
    Node& node = UiKit::Label(parent, name, "", size, fontSize, align);
    node.SetPosition(at);
    node.GetText()->SetColor(colour);
    return node;
}

// The lambda takes unsigned char because std::toupper is undefined for negative values other than
// EOF, which a plain char may hold. It works byte by byte, so it does not handle letters of
// several bytes.
std::string Upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}
}  // namespace

// The initialisers depend on the order in which the members are declared: page, then the rune
// found in it, then the face bound to the rune's child.
EndlessRunepageController::EndlessRunepageController(Node& parent, std::function<void()> onTapRune)
    : page(&BuildPage(parent)), runeNode(page->FindChild("rune")), face(*runeNode->FindChild("face")) {
    runeNode->AddButton(std::move(onTapRune));
    details = &page->AddChild("details");
    details->SetSize(PAGE_WIDTH, PAGE_HEIGHT);
    // The charge time sits in the page's corner, the rest under the rune.
    Text(*details, "chargeTimeCaption", {300, -300}, {220, 40}, 26, UiPalette::TextDim()).GetText()->SetText("CHARGE");
    Text(*details, "chargeTimeText", {300, -250}, {220, 70}, 56, UiPalette::Parchment());
    Text(*details, "levelText", {-300, -300}, {220, 60}, 40, UiPalette::Gold());
    Text(*details, "nameText", {0, 40}, {800, 80}, 58, UiPalette::Gold());
    Text(*details, "stateText", {0, 110}, {800, 56}, 40, UiPalette::Parchment());
    Text(*details, "descriptionText", {0, 230}, {780, 180}, 34, UiPalette::Text());
    Draw(nullptr);
}

std::string EndlessRunepageController::StateName(PlayerRuneState state) {
    switch (state) {
        case PlayerRuneState::Ready: return "READY";
        case PlayerRuneState::Active: return "ACTIVE";
        case PlayerRuneState::Charging: return "CHARGING";
    }
    // Reached only by a value outside the three states.
    return "";
}

// The face is passed null as well, so it is drawn before the early return. A rune without a
// CurrentRune leaves the details hidden too; their old texts stay in the labels until the next
// shown rune overwrites them.
void EndlessRunepageController::Draw(const PlayerRune* rune) {
    face.Draw(rune);
    const bool shown = rune != nullptr && rune->CurrentRune != nullptr;
    details->SetActive(shown);
    if (!shown) return;
    const Rune& record = *rune->CurrentRune;
    RequireText(*details, "chargeTimeText").SetText(WithThousands(record.chargeTime));
    RequireText(*details, "nameText").SetText(Upper(record.displayName));
    RequireText(*details, "descriptionText").SetText(record.GetDescription());
    RequireText(*details, "levelText").SetText("LVL " + std::to_string(record.level));
    RequireText(*details, "stateText").SetText(StateName(rune->CurrentState));
}

}  // namespace delvyn
