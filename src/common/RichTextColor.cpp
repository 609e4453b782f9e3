/*
 * Wraps text in colour tags and strips styling tags again. StripRichText scans from one '<' to the
 * next '>' and lets IsStyleTag decide whether what lies between is dropped or kept.
 */
#include "common/RichTextColor.h"

#include <array>

namespace delvyn {

namespace {

bool StartsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// Tag bodies (between '<' and '>') that only style the text.
bool IsStyleTag(std::string_view body) {
    constexpr std::array<std::string_view, 3> VALUED = {"color=", "size=", "voffset="};
    constexpr std::array<std::string_view, 7> PLAIN = {"/color", "/size", "/voffset", "b", "/b", "i", "/i"};
    for (std::string_view prefix : VALUED) {
        // A value is required, so "<color=>" is not a style tag and stays in the text.
        if (StartsWith(body, prefix) && body.size() > prefix.size()) return true;
    }
    for (std::string_view tag : PLAIN) {
        if (body == tag) return true;
    }
    return false;
}

}  // namespace

std::string Colorize(std::string_view text, std::string_view color) {
    std::string tagged = "<color=";
    tagged += color;
    tagged += '>';
    tagged += text;
    tagged += "</color>";
    return tagged;
}

std::string StripRichText(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    std::size_t position = 0;
    while (position < text.size()) {
        std::size_t open = text.find('<', position);
        // With no complete tag ahead, the loop ends and the remaining text is copied unchanged
        // after it.
        if (open == std::string_view::npos) break;
        std::size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) break;
        plain.append(text.substr(position, open - position));
        std::string_view body = text.substr(open + 1, close - open - 1);
        if (body == "br") {
            plain += '\n';
        } else if (!IsStyleTag(body)) {
            // Not ours: keep the '<' and look for tags again right after it.
            plain += '<';
            // Resuming just after the '<' finds a tag that starts inside the rejected one:
            // "a<<b>c" keeps the first '<', drops "<b>" and gives "a<c".
            position = open + 1;
            continue;
        }
        position = close + 1;
    }
    plain.append(text.substr(position));
    return plain;
}

}  // namespace delvyn
