#pragma once
// The game's float-to-int conversions and the chance test. Game arithmetic is done in 32-bit
// floats; these turn results into integers exactly as the rules say. Results beyond the int
// range saturate at its ends and NaN gives 0, instead of the undefined cast.
#include "platform/Random.h"

namespace delvyn {

int CeilToInt(float value);
int FloorToInt(float value);
// Nearest integer; halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
int RoundToInt(float value);

// One fresh draw in 0..99; succeeds when chance is greater than the draw
// (0 never, 100 or more always).
bool ChanceTest(int chance, Random& random);

}  // namespace delvyn
