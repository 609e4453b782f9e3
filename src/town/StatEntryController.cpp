/*
 * Lays out one row: the key in the left half, the value in the right half, and an edit button at
 * the far right when a callback was given. The callback's presence alone decides both the button
 * and the narrower value label.
 */
#include "town/StatEntryController.h"

#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float EDIT_WIDTH = 150.0f;
constexpr float PAD = 24.0f;
}  // namespace

StatEntryController::StatEntryController(Node& parent, const std::string& name, const std::string& key,
                                         const std::string& value, bool isColoured, std::function<void()> edit)
    : onEdit(std::move(edit)), coloured(isColoured) {
    root = &parent.AddChild(name);
    root->SetSize(WIDTH, HEIGHT);
    UiKit::Panel(*root, "background", {WIDTH, HEIGHT}, coloured ? UiPalette::PanelDark() : UiPalette::Clear());
    const float half = WIDTH * 0.5f;
    keyText = &UiKit::Label(*root, "keyText", key, {half, HEIGHT}, 34, TextAlign::Left);
    // Positions are centres: half is 470, so the key label, 470 wide, sits at -211 and starts 24
    // inside the row's left edge at -470.
    keyText->SetPosition(-half * 0.5f + PAD, 0);
    keyText->GetText()->SetColor(UiPalette::Parchment());
    // With a button, 174 is kept free on the right and the value label is 296 wide; without one
    // the figures are 24 and 446.
    const float valueRight = onEdit ? EDIT_WIDTH + PAD : PAD;
    valueText = &UiKit::Label(*root, "valueText", value, {half - valueRight, HEIGHT}, 34, TextAlign::Right);
    valueText->SetPosition(half * 0.5f - valueRight * 0.5f - PAD * 0.5f, 0);
    if (onEdit) {
        editButton = &UiKit::Button(*root, "editButton", "EDIT", {EDIT_WIDTH - PAD, HEIGHT - 10.0f},
                                    [this] { EditButton(); });
        editButton->SetPosition(half - EDIT_WIDTH * 0.5f, 0);
    }
}

void StatEntryController::EditButton() {
    if (onEdit) onEdit();
}

const std::string& StatEntryController::KeyText() const { return keyText->GetText()->Text(); }

const std::string& StatEntryController::ValueText() const { return valueText->GetText()->Text(); }

}  // namespace delvyn
