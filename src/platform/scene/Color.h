#pragma once
// An RGBA colour with components in 0..1, as tints and text colours use it.
#include <optional>
#include <string_view>

namespace delvyn {

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // "#RRGGBB" or "#RRGGBBAA" (the hash is optional); none for anything else.
    static std::optional<Color> FromHex(std::string_view hex);

    constexpr bool operator==(const Color&) const = default;
};

}  // namespace delvyn
