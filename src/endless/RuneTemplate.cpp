/*
 * Scans rune descriptions for numbered places and doubled braces. Fill is lenient and copies
 * whatever it cannot fill, while HighestPlace is strict and reports the first brace that fits
 * neither form. Both test for a doubled brace before a place, so they agree on what counts as one.
 */
#include "endless/RuneTemplate.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace delvyn {

namespace {

// The place starting at `open` ("{12}"): its number and the index after it, or none.
std::optional<std::pair<int, std::size_t>> PlaceAt(const std::string& text, std::size_t open) {
    std::size_t i = open + 1;
    int number = 0;
    std::size_t digits = 0;
    // Three digits at most keep the number within 999, clear of overflow; "{1234}" is therefore no
    // place.
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && digits < 3) {
        number = number * 10 + (text[i] - '0');
        ++i;
        ++digits;
    }
    if (digits == 0 || i >= text.size() || text[i] != '}') return std::nullopt;
    return std::make_pair(number, i + 1);
}

}  // namespace

// With the value "25", "{{{0}}}" becomes "{25}": the outer pairs shrink to single braces and the
// middle is filled. Inserted values are not scanned again, so braces in them stay as they are.
std::string RuneTemplate::Fill(const std::string& text, const std::vector<std::string>& values) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        if (c == '{') {
            if (auto place = PlaceAt(text, i); place && place->first < static_cast<int>(values.size())) {
                out += values[static_cast<std::size_t>(place->first)];
                i = place->second;
                continue;
            }
        }
        // A place beyond the values ends up here too, so "{5}" with two values stays in the text
        // as written.
        out += c;
        ++i;
    }
    return out;
}

// Returns -1 when the text has no places, and nothing, with error set, on a stray brace. Only the
// maximum counts: "{0} and {2}" gives 2 without a word about the missing {1}.
std::optional<int> RuneTemplate::HighestPlace(const std::string& text, std::string& error) {
    int highest = -1;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            i += 2;
            continue;
        }
        if (c == '}') {
            error = "a \"}\" at character " + std::to_string(i) + " closes no place (write \"}}\" for a brace)";
            return std::nullopt;
        }
        if (c == '{') {
            auto place = PlaceAt(text, i);
            if (!place) {
                error = "a \"{\" at character " + std::to_string(i) +
                        " opens no numbered place (write \"{{\" for a brace)";
                return std::nullopt;
            }
            highest = std::max(highest, place->first);
            i = place->second;
            continue;
        }
        ++i;
    }
    return highest;
}

}  // namespace delvyn
