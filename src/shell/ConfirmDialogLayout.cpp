/*
 * Builds the confirmation dialog's node tree under the given parent and returns its root, switched
 * off. The buttons get no tap handlers and the paragraph no words here; the code that runs the
 * dialog finds the nodes by name and supplies both.
 */
#include "shell/ConfirmDialogLayout.h"

#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
Node& AddLabelledButton(Node& parent, const char* name, const char* label, float x, float y, Color tint) {
    Node& button = parent.AddChild(name);
    button.SetPosition(x, y);
    button.SetSize(340, 130);
    button.AddImage(UiKit::BUTTON).tint = tint;
    button.AddButton();
    Node& text = button.AddChild("label");
    text.SetSize(320, 110);
    RichText& rich = text.AddText(label);
    rich.SetFontSize(50);
    rich.SetColor(UiPalette::Text());
    return button;
}
}  // namespace

Node& ConfirmDialogLayout::Build(Node& parent) {
    Node& dialog = parent.AddChild("confirmDialog");
    dialog.SetSize(1080, 1920);
    dialog.SetSorting(DRAW_LAYER, 0);
    dialog.SetBlocksTaps(true);
    dialog.AddImage().tint = Color{0.0f, 0.0f, 0.0f, 0.55f};

    Node& window = dialog.AddChild("window");
    window.SetPosition(0, 10);
    window.SetSize(920, 620);
    window.AddImage(UiKit::PANEL).tint = UiPalette::Panel();
    Node& rule = dialog.AddChild("rule");
    rule.SetPosition(0, 145);
    rule.SetSize(800, 4);
    rule.AddImage(UiKit::RECT).tint = Color{UiPalette::Gold().r, UiPalette::Gold().g, UiPalette::Gold().b, 0.5f};

    Node& paragraph = dialog.AddChild("paragraphText");
    paragraph.SetPosition(0, -70);
    paragraph.SetSize(820, 330);
    RichText& text = paragraph.AddText();
    text.SetWrapWidth(820);
    text.SetFontSize(52);
    text.SetColor(UiPalette::Text());

    AddLabelledButton(dialog, "confirmButton", "YES", -205, 235, UiPalette::Button());
    AddLabelledButton(dialog, "noButton", "NO", 205, 235, UiPalette::ButtonMuted());
    // Centred between the other two and overlapping both: it spans x from -170 to 170, while YES
    // ends at -35 and NO starts at 35. It therefore has to be shown without them.
    AddLabelledButton(dialog, "closeButton", "OK", 0, 235, UiPalette::Button());
    // An active dialog blocks taps over its whole 1080 by 1920 area, so it must stay off until it
    // is needed.
    dialog.SetActive(false);
    return dialog;
}

}  // namespace delvyn
