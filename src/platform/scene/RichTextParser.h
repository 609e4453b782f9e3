#pragma once
// Turns text with style tags into runs. Understood tags (nestable, each closed by its own
// closing tag): <color=#RRGGBB> or #RRGGBBAA, <size=N> (pixels; also N%, +N, -N), <voffset=N>
// (pixels, or Nem of the font size), <b>, <i>; <br> is a line break. A tag that is not one of
// these, or is malformed, stays in the text as written. A closing tag with nothing open is dropped.
#include <string_view>
#include <vector>

#include "platform/scene/TextRun.h"

namespace delvyn {

class RichTextParser {
public:
    static std::vector<TextRun> Parse(std::string_view source, const TextStyle& base);
};

}  // namespace delvyn
