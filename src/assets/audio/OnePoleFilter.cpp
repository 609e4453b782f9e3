/*
 * Turns a cutoff, clamped between 1 Hz and half the sample rate, into the smoothing coefficient
 * Process uses.
 */
#include "assets/audio/OnePoleFilter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace delvyn {

void OnePoleFilter::SetCutoff(float hertz) {
    const float nyquist = rate * 0.5f;
    const float clamped = std::clamp(hertz, 1.0f, nyquist);
    coefficient = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * clamped / rate);
}

}  // namespace delvyn
