#include "online/PopupLayout.h"

#include "platform/Scene.h"

namespace delvyn {

namespace {
constexpr Color DIM{0.0f, 0.0f, 0.0f, 0.7f};
constexpr Color PANEL{0.16f, 0.13f, 0.2f, 1.0f};
constexpr Color BUTTON{0.45f, 0.3f, 0.12f, 1.0f};
constexpr float BUTTON_WIDTH = 420.0f;
constexpr float BUTTON_HEIGHT = 130.0f;
constexpr float LABEL_MARGIN = 60.0f;
}  // namespace

Node& PopupLayout::Root(Scene& scene, const std::string& name, int layer) {
    Node& root = scene.Root().AddChild(name);
    root.SetSize(CANVAS_WIDTH, CANVAS_HEIGHT);
    root.SetSorting(layer, 0);
    root.SetActive(false);
    return root;
}

Node& PopupLayout::Background(Node& popup, std::function<void()> onTap) {
    Node& background = popup.AddChild("background");
    background.SetSize(CANVAS_WIDTH, CANVAS_HEIGHT);
    background.AddImage().tint = DIM;
    background.SetBlocksTaps(true);
    if (onTap) background.AddButton(std::move(onTap));
    return background;
}

Node& PopupLayout::Panel(Node& popup, float width, float height) {
    Node& panel = popup.AddChild("panel");
    panel.SetSize(width, height);
    panel.AddImage().tint = PANEL;
    return panel;
}

Node& PopupLayout::Label(Node& parent, const std::string& name, const std::string& text, float y, float fontSize) {
    Node& label = parent.AddChild(name);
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
                          std::function<void()> onTap) {
    Node& button = parent.AddChild(name);
    button.SetPosition(x, y);
    button.SetSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    button.AddImage().tint = BUTTON;
    button.AddButton(std::move(onTap));
    Node& text = button.AddChild("label");
    text.SetSize(BUTTON_WIDTH - 20, BUTTON_HEIGHT - 20);
    RichText& rich = text.AddText(label);
    rich.SetAlign(TextAlign::Center);
    return button;
}

}  // namespace delvyn
