#pragma once
// A deterministic measurer: every code point advances by a fixed fraction of the font size.
#include "platform/scene/TextMeasurer.h"

namespace delvyn {

class FixedAdvanceMeasurer : public TextMeasurer {
public:
    static constexpr float DEFAULT_ADVANCE = 0.5f;      // of the font size, per code point
    static constexpr float DEFAULT_LINE_HEIGHT = 1.2f;  // of the font size

    explicit FixedAdvanceMeasurer(float advance = DEFAULT_ADVANCE, float lineHeight = DEFAULT_LINE_HEIGHT)
        : advanceRatio(advance), lineHeightRatio(lineHeight) {}

    float Width(std::string_view text, float fontSize, bool bold) const override;
    float LineHeight(float fontSize) const override { return fontSize * lineHeightRatio; }

    // The measurer used when a text is not in a scene, or its scene has none of its own.
    static const FixedAdvanceMeasurer& Default();

private:
    float advanceRatio;
    float lineHeightRatio;
};

}  // namespace delvyn
