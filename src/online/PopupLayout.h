#pragma once
// The node shapes the start-up and account popups are built from: a full-screen root above the
// screens, a dimmed background that swallows taps, a panel, labels and buttons. Sprites are left
// empty, which draws a tinted rectangle, until the art set has pictures for these.
#include <functional>
#include <string>

#include "platform/scene/Node.h"

namespace delvyn {

class PopupLayout {
public:
    static constexpr float CANVAS_WIDTH = 1080.0f;
    static constexpr float CANVAS_HEIGHT = 1920.0f;
    // Popups draw above every screen and the shell's bars, and above the settings popup that opens
    // some of them; the message popup above the other popups (see ShellDrawOrder).
    static constexpr int POPUP_LAYER = 260;
    static constexpr int MESSAGE_LAYER = 270;

    // A hidden full-screen child of the scene's root, drawn in `layer`.
    static Node& Root(Scene& scene, const std::string& name, int layer);
    // The dimmed full-screen background; it swallows every tap, and runs onTap when given.
    static Node& Background(Node& popup, std::function<void()> onTap = {});
    static Node& Panel(Node& popup, float width, float height);
    static Node& Label(Node& parent, const std::string& name, const std::string& text, float y, float fontSize);
    static constexpr float BUTTON_WIDTH = 560.0f;
    static Node& Button(Node& parent, const std::string& name, const std::string& label, float x, float y,
                        std::function<void()> onTap, float width = BUTTON_WIDTH);
};

}  // namespace delvyn
