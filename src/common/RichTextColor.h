#pragma once
// The colour tags of the game's texts and the colours the rules name.
#include <string>
#include <string_view>

namespace delvyn {

inline constexpr std::string_view COIN_COLOR = "#FFE400";
inline constexpr std::string_view GEM_COLOR = "#A4B5FF";
inline constexpr std::string_view BLUE_COIN_COLOR = "#5FBDFF";
inline constexpr std::string_view BONUS_COLOR = "#00c942";

// "<color=#FFE400>text</color>".
std::string Colorize(std::string_view text, std::string_view color);
// The plain text: drops <color=...>, <size=...>, <voffset=...>, <b>, <i> and their closing
// tags, and turns <br> into a line break. Anything else that looks like a tag stays.
std::string StripRichText(std::string_view text);

}  // namespace delvyn
