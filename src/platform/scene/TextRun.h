#pragma once
// A piece of rich text in one style, as parsed from the colour, size and offset tags.
#include <string>

#include "platform/scene/Color.h"

namespace delvyn {

struct TextStyle {
    Color color = Color::White();
    float size = 36.0f;
    float voffset = 0.0f;  // canvas pixels, positive raises the text
    bool bold = false;
    bool italic = false;

    bool operator==(const TextStyle&) const = default;
};

struct TextRun {
    std::string text;
    TextStyle style;

    bool operator==(const TextRun&) const = default;
};

}  // namespace delvyn
