#pragma once
// Breaks styled runs into lines: at "\n" always, and, with a wrap width above 0, before the word
// that would overflow it (a word wider than the whole line is broken between code points).
// Spaces at a wrap point are dropped.
#include <vector>

#include "platform/scene/TextLayout.h"
#include "platform/scene/TextMeasurer.h"

namespace delvyn {

class TextLayouter {
public:
    static TextLayout Layout(const std::vector<TextRun>& runs, float wrapWidth, float baseFontSize,
                             const TextMeasurer& measurer);
};

}  // namespace delvyn
