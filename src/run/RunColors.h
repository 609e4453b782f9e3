/*
 * Names the run's colours as compile-time constants, written in 0-255 channels and stored as
 * floats.
 */
#pragma once
// The colours of the run's numbers and marks.
#include "platform/scene/Color.h"

namespace delvyn {

// 201 becomes about 0.788, and alpha is fixed at 1. It stays outside RunColors because a class
// cannot call its own constexpr function in its static members' initialisers.
constexpr Color RgbColor(int r, int g, int b) {
    return Color{static_cast<float>(r) / 255.0f, static_cast<float>(g) / 255.0f, static_cast<float>(b) / 255.0f, 1.0f};
}

struct RunColors {
    static constexpr Color WHITE = RgbColor(255, 255, 255);
    static constexpr Color BUFFED = RgbColor(0, 201, 66);
    static constexpr Color DAMAGE = RgbColor(255, 0, 0);
    static constexpr Color BLOCKED = RgbColor(155, 55, 255);
    static constexpr Color FORTUNE = RgbColor(255, 228, 0);
};

}  // namespace delvyn
