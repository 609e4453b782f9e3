#pragma once
// Measures text for layout. Headless play uses FixedAdvanceMeasurer so that wrapping and preferred
// widths are the same on every machine; the desktop renderer plugs in its font metrics.
#include <string_view>

namespace delvyn {

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;
    // Width of `text` (UTF-8, one style, no line breaks) at `fontSize` canvas pixels.
    virtual float Width(std::string_view text, float fontSize, bool bold) const = 0;
    // Height of one line at `fontSize`.
    virtual float LineHeight(float fontSize) const = 0;
};

}  // namespace delvyn
