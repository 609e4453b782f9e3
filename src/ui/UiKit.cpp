/*
 * Assembles ready-made nodes for screens built in code. Each builder adds a child to the given
 * parent, sizes it, attaches its image, text or button, and returns the new node for the caller to
 * place or extend. Button builds its caption through Label, so both share the same text setup.
 */
#include "ui/UiKit.h"

#include "platform/scene/Scene.h"
#include "ui/UiPalette.h"

namespace delvyn {

Node& UiKit::Screen(Node& parent, const std::string& name) {
    Node& node = parent.AddChild(name);
    node.SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    return node;
}

Node& UiKit::Panel(Node& parent, const std::string& name, Vec2 size, Color tint) {
    Node& node = parent.AddChild(name);
    node.SetSize(size);
    node.AddImage(PANEL).tint = tint;
    return node;
}

Node& UiKit::Button(Node& parent, const std::string& name, const std::string& label, Vec2 size,
                    std::function<void()> onTap, Color tint) {
    Node& node = parent.AddChild(name);
    node.SetSize(size);
    node.AddImage(BUTTON).tint = tint;
    node.AddButton(std::move(onTap));
    // The caption is inset and its font scales with the height: a 200 by 100 button gets a 176 by
    // 84 label at font size 42.
    Node& text = Label(node, "label", label, {size.x - 24.0f, size.y - 16.0f}, size.y * 0.42f);
    text.GetText()->SetColor(UiPalette::Text());
    return node;
}

Node& UiKit::Button(Node& parent, const std::string& name, const std::string& label, Vec2 size,
                    std::function<void()> onTap) {
    return Button(parent, name, label, size, std::move(onTap), UiPalette::Button());
}

Node& UiKit::Label(Node& parent, const std::string& name, const std::string& text, Vec2 size, float fontSize,
                   TextAlign align) {
    Node& node = parent.AddChild(name);
    node.SetSize(size);
    RichText& rich = node.AddText(text);
    rich.SetFontSize(fontSize);
    rich.SetAlign(align);
    rich.SetColor(UiPalette::Text());
    // Wrapping at the node's own width keeps long text within the label's box.
    rich.SetWrapWidth(size.x);
    return node;
}

Node& UiKit::Icon(Node& parent, const std::string& name, const std::string& picture, Vec2 size) {
    Node& node = parent.AddChild(name);
    node.SetSize(size);
    node.AddImage(picture);
    return node;
}

Node& UiKit::ProgressBar(Node& parent, const std::string& name, Vec2 size, Color fillTint) {
    Node& track = parent.AddChild(name);
    track.SetSize(size);
    track.AddImage(BAR).tint = UiPalette::PanelDark();
    Node& fill = track.AddChild("fill");
    // Smaller than the track by 8 each way, so the dark track stays visible around it: 400 by 40
    // leaves 392 by 32.
    fill.SetSize({size.x - 8.0f, size.y - 8.0f});
    Image& image = fill.AddImage(BAR);
    image.tint = fillTint;
    // The bar starts empty; the caller raises this on the "fill" child, not on the returned track.
    image.fill = 0.0f;
    return track;
}

}  // namespace delvyn
