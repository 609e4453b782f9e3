#pragma once
// How one built-in picture is made: an icon from an icon set, its colour, the background colour
// and the frame it sits in. The art manifest maps every picture name to one of these.
#include <optional>
#include <string>
#include <string_view>

#include "platform/scene/Color.h"

namespace delvyn {

enum class PictureFrame { Card, Plate, Round, None };

struct PictureSpec {
    std::string name;
    std::string iconSet;   // "game-icons"
    std::string iconName;  // "rusty-sword"
    Color fg = Color::White();
    Color bg = Color::Black();
    PictureFrame frame = PictureFrame::Card;

    static std::optional<PictureFrame> ParseFrame(std::string_view text);
    static const char* FrameName(PictureFrame frame);
};

}  // namespace delvyn
