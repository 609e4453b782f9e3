#include "common/GameMath.h"

#include <cmath>
#include <limits>

namespace delvyn {

namespace {

// A whole-valued float to int without the undefined out-of-range cast.
int WholeToInt(float whole) {
    if (std::isnan(whole)) return 0;
    // 2^31 is exactly representable as a float; every float below it converts safely.
    constexpr float LIMIT = 2147483648.0f;
    if (whole >= LIMIT) return std::numeric_limits<int>::max();
    if (whole < -LIMIT) return std::numeric_limits<int>::min();
    return static_cast<int>(whole);
}

}  // namespace

int CeilToInt(float value) { return WholeToInt(std::ceil(value)); }

int FloorToInt(float value) { return WholeToInt(std::floor(value)); }

int RoundToInt(float value) {
    if (!std::isfinite(value)) return WholeToInt(value);
    float below = std::floor(value);
    // Exact: value and its floor are within one unit of each other.
    float fraction = value - below;
    // Up past the half; on the half only to the even neighbour.
    const bool up = fraction > 0.5f || (fraction == 0.5f && std::fmod(below, 2.0f) != 0.0f);
    return WholeToInt(up ? below + 1.0f : below);
}

bool ChanceTest(int chance, Random& random) { return chance > random.Range(0, 100); }

}  // namespace delvyn
