#include "platform/scene/FixedAdvanceMeasurer.h"

namespace delvyn {

float FixedAdvanceMeasurer::Width(std::string_view text, float fontSize, bool /*bold*/) const {
    int codePoints = 0;
    for (const char ch : text) {
        // Continuation bytes (10xxxxxx) belong to the code point before them.
        if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80) ++codePoints;
    }
    return static_cast<float>(codePoints) * fontSize * advanceRatio;
}

const FixedAdvanceMeasurer& FixedAdvanceMeasurer::Default() {
    static const FixedAdvanceMeasurer measurer;
    return measurer;
}

}  // namespace delvyn
