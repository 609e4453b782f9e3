#pragma once
// Text measured with the fonts the renderer draws with, so that wrapping and preferred widths on
// the desktop match what is drawn. Sizes are canvas pixels.
#include "frontend/render/FontBook.h"
#include "platform/scene/TextMeasurer.h"

namespace delvyn {

class TtfTextMeasurer : public TextMeasurer {
public:
    explicit TtfTextMeasurer(FontBook& book) : fonts(book) {}

    float Width(std::string_view text, float fontSize, bool bold) const override;
    float LineHeight(float fontSize) const override;

private:
    FontBook& fonts;
};

}  // namespace delvyn
