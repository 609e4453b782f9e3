#include "shell/ConfirmDialogLayout.h"

namespace delvyn {

namespace {
Node& AddLabelledButton(Node& parent, const char* name, const char* label, float x, float y) {
    Node& button = parent.AddChild(name);
    button.SetPosition(x, y);
    button.SetSize(360, 140);
    button.AddImage("button_plate");
    button.AddButton();
    Node& text = button.AddChild("label");
    text.SetSize(340, 120);
    text.AddText(label);
    return button;
}
}  // namespace

Node& ConfirmDialogLayout::Build(Node& parent) {
    Node& dialog = parent.AddChild("confirmDialog");
    dialog.SetSize(1080, 1920);
    dialog.SetSorting(DRAW_LAYER, 0);
    dialog.SetBlocksTaps(true);
    dialog.AddImage().tint = Color{0.0f, 0.0f, 0.0f, 0.6f};

    Node& paragraph = dialog.AddChild("paragraphText");
    paragraph.SetPosition(0, -150);
    paragraph.SetSize(860, 400);
    paragraph.AddText().SetWrapWidth(860);

    AddLabelledButton(dialog, "confirmButton", "YES", -220, 200);
    AddLabelledButton(dialog, "noButton", "NO", 220, 200);
    AddLabelledButton(dialog, "closeButton", "OK", 0, 200);
    dialog.SetActive(false);
    return dialog;
}

}  // namespace delvyn
