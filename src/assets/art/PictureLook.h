#pragma once
// How one built-in picture is made: an icon from an icon set, its colour, the background colour
// and the frame it sits in. The art manifest maps every picture name to one of these.
// Frames: card, plate and round are opaque badges; face is an opaque card with a metal rim in the
// icon colour; border is that rim alone (the middle stays clear, so it frames what lies under it);
// backdrop fills a whole screen with a gradient and a faint, large icon; bar is a glossy pill for
// progress fills. The icon may be left out: the frame is then drawn alone.
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Color.h"

namespace delvyn {

enum class PictureFrame { Card, Plate, Round, None, Face, Border, Backdrop, Bar };

struct PictureLook {
    std::string name;
    std::string iconSet;   // "game-icons"; both empty for a frame without an icon
    std::string iconName;  // "rusty-sword"
    Color fg = Color::White();
    Color bg = Color::Black();
    PictureFrame frame = PictureFrame::Card;
    bool flipVertical = false;  // the icon upside down (an up arrow made a down arrow)

    bool HasIcon() const { return !iconName.empty(); }

    static std::optional<PictureFrame> ParseFrame(std::string_view text);
    static const char* FrameName(PictureFrame frame);
};

}  // namespace delvyn
