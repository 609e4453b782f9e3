/*
 * Measures text with the font of the nearest whole size and scales the width back, falling back to
 * 0.55 of the size per byte when there is no font or measuring fails.
 */
#include "frontend/render/TtfTextMeasurer.h"

#include <cmath>
#include <string>

namespace delvyn {

namespace {
constexpr float LINE_SPACING = 1.18f;
}

float TtfTextMeasurer::Width(std::string_view text, float fontSize, bool bold) const {
    // A size of 10.4 is measured at 10 and widened by 1.04, unless MIN_SIZE is larger.
    const int size = static_cast<int>(std::lround(fontSize));
    TTF_Font* font = fonts.Font(size, bold);
    if (!font || text.empty()) return fontSize * 0.55f * static_cast<float>(text.size());
    int w = 0, h = 0;
    const std::string copy(text);
    if (TTF_SizeUTF8(font, copy.c_str(), &w, &h) != 0) return fontSize * 0.55f * static_cast<float>(text.size());
    // Fonts are opened at whole sizes; scale to the asked size.
    return static_cast<float>(w) * fontSize / static_cast<float>(std::max(size, FontBook::MIN_SIZE));
}

float TtfTextMeasurer::LineHeight(float fontSize) const { return fontSize * LINE_SPACING; }

}  // namespace delvyn
