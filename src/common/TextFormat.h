#pragma once
// Number texts shown to the player.
#include <string>

namespace delvyn {

// "1,234,567"; "-1,234"; "0".
std::string WithThousands(long long value);
// Shortest decimal text that reads back as the same float, never in exponent form:
// 0.1f -> "0.1", 2.0f -> "2", 1.5f -> "1.5", -0.0f -> "0".
std::string ShortestFloat(float value);

}  // namespace delvyn
