#pragma once
// Builds the common pieces of screens made in code (panels, buttons, labels, icons, bars) with
// the game's palette and the renderer's built-in shapes, so every screen looks of one piece.
//
// Built-in shapes are sprite names under "ui/": the desktop renderer draws them (rounded panels
// with a rim, bevelled buttons, pill-shaped bars, circles) and tints them with the image's tint.
// Any other sprite name is a picture of the art manifest or a content sprite key.
#include <functional>
#include <string>

#include "platform/Scene.h"

namespace delvyn {

class UiKit {
public:
    static constexpr const char* PANEL = "ui/panel";
    static constexpr const char* BUTTON = "ui/button";
    static constexpr const char* BAR = "ui/bar";
    static constexpr const char* CIRCLE = "ui/circle";
    static constexpr const char* RECT = "ui/rect";
    static constexpr const char* SHADE = "ui/shade";  // darkening from top to bottom
    static constexpr const char* SHAPE_PREFIX = "ui/";

    // The plain button plate's older name, drawn as BUTTON.
    static constexpr const char* BUTTON_PLATE = "button_plate";

    static bool IsShape(const std::string& sprite) { return sprite.rfind(SHAPE_PREFIX, 0) == 0; }

    // A full-canvas node (1080x1920) with nothing drawn.
    static Node& Screen(Node& parent, const std::string& name);
    static Node& Panel(Node& parent, const std::string& name, Vec2 size, Color tint);
    // A button with a centred label child "label".
    static Node& Button(Node& parent, const std::string& name, const std::string& label, Vec2 size,
                        std::function<void()> onTap, Color tint);
    static Node& Button(Node& parent, const std::string& name, const std::string& label, Vec2 size,
                        std::function<void()> onTap);
    static Node& Label(Node& parent, const std::string& name, const std::string& text, Vec2 size, float fontSize,
                       TextAlign align = TextAlign::Center);
    static Node& Icon(Node& parent, const std::string& name, const std::string& picture, Vec2 size);
    // A track with a child "fill" whose image fill is the bar's value.
    static Node& ProgressBar(Node& parent, const std::string& name, Vec2 size, Color fillTint);
};

}  // namespace delvyn
