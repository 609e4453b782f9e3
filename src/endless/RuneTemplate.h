#pragma once
// The numbered places of a rune's description template: "{0}" is the first value, "{1}" the
// second. Doubled braces ("{{", "}}") print one brace. Used to fill descriptions and to check
// templates when the endless content is read.
#include <optional>
#include <string>
#include <vector>

namespace delvyn {

class RuneTemplate {
public:
    // The template with each place replaced by its value; a place without a value stays as written.
    static std::string Fill(const std::string& text, const std::vector<std::string>& values);
    // The highest place number used (-1 when none), or none with `error` set when a brace does not
    // open or close a place.
    static std::optional<int> HighestPlace(const std::string& text, std::string& error);
};

}  // namespace delvyn
