/*
 * Builds popup nodes from a few fixed shapes. A caller makes a root, hangs the background and the
 * panel on it, and puts labels and buttons on the panel. The functions keep no state: each returns
 * the node it added, which the caller may adjust further.
 */
#include "online/PopupLayout.h"

#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr Color DIM{0.0f, 0.0f, 0.0f, 0.7f};
constexpr float BUTTON_HEIGHT = 130.0f;
constexpr float LABEL_MARGIN = 60.0f;
constexpr float BUTTON_FONT_SIZE = 42.0f;
}  // namespace

Node& PopupLayout::Root(Scene& scene, const std::string& name, int layer) {
    Node& root = scene.Root().AddChild(name);
    root.SetSize(CANVAS_WIDTH, CANVAS_HEIGHT);
    root.SetSorting(layer, 0);
    // Starts hidden, so a popup can be built at start-up and shown later with SetActive(true).
    root.SetActive(false);
    return root;
}

Node& PopupLayout::Background(Node& popup, std::function<void()> onTap) {
    Node& background = popup.AddChild("background");
    background.SetSize(CANVAS_WIDTH, CANVAS_HEIGHT);
    background.AddImage().tint = DIM;
    background.SetBlocksTaps(true);
    // Without onTap no button is added; taps are set to be blocked either way.
    if (onTap) background.AddButton(std::move(onTap));
    return background;
}

Node& PopupLayout::Panel(Node& popup, float width, float height) {
    Node& panel = popup.AddChild("panel");
    panel.SetSize(width, height);
    // The same rounded panel and raised buttons as every other window of the game.
    panel.AddImage(UiKit::PANEL).tint = UiPalette::Panel();
    return panel;
}

Node& PopupLayout::Label(Node& parent, const std::string& name, const std::string& text, float y, float fontSize) {
    Node& label = parent.AddChild(name);
    // Taken from the parent's present size, so the parent has to be sized first: a panel 900 wide
    // gives 900 - 2 * 60 = 780.
    const float width = parent.Size().x - 2 * LABEL_MARGIN;
    label.SetPosition(0, y);
    label.SetSize(width, fontSize * 4);
    RichText& rich = label.AddText(text);
    rich.SetFontSize(fontSize);
    rich.SetAlign(TextAlign::Center);
    rich.SetWrapWidth(width);
    return label;
}

Node& PopupLayout::Button(Node& parent, const std::string& name, const std::string& label, float x, float y,
                          std::function<void()> onTap, float width) {
    Node& button = parent.AddChild(name);
    button.SetPosition(x, y);
    button.SetSize(width, BUTTON_HEIGHT);
    button.AddImage(UiKit::BUTTON).tint = UiPalette::Button();
    button.AddButton(std::move(onTap));
    Node& text = button.AddChild("label");
    // The label is 20 units smaller in both directions: a default button of 560 by 130 gets one of
    // 540 by 110.
    text.SetSize(width - 20, BUTTON_HEIGHT - 20);
    RichText& rich = text.AddText(label);
    rich.SetAlign(TextAlign::Center);
    rich.SetFontSize(BUTTON_FONT_SIZE);
    return button;
}

}  // namespace delvyn
