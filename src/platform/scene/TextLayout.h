#pragma once
// Rich text broken into lines for drawing and measuring.
#include <vector>

#include "platform/scene/TextRun.h"

namespace delvyn {

struct TextLine {
    std::vector<TextRun> runs;
    float width = 0.0f;
    float height = 0.0f;
};

struct TextLayout {
    std::vector<TextLine> lines;
    float width = 0.0f;   // the widest line
    float height = 0.0f;  // all lines stacked
};

}  // namespace delvyn
