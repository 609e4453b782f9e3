/*
 * Turns lists into compact JSON array text and back, for string fields that hold a whole list.
 * Reading integers tries a quick scan of the compact form first and falls back to the full JSON
 * parser, which has the last word on whether the text is valid. A list is read whole or not at
 * all: one bad element gives nullopt. The field codec at the end joins these functions to the
 * ordinary value readers, so a field may arrive as an array or as text.
 */
#include "platform/json/ListString.h"

#include <charconv>

#include "platform/json/JsonText.h"
#include "platform/json/JsonValue.h"

namespace delvyn {

namespace {

// True for empty text too, as find_first_not_of then finds nothing. The four characters are JSON's
// own whitespace.
bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// The parsed array, an empty array for blank text, nullopt for anything else.
std::optional<nlohmann::json> ParseArrayText(std::string_view text) {
    // Must precede the parse, because blank text is not a JSON value and would come back as a
    // failure.
    if (IsBlank(text)) return nlohmann::json::array();
    std::optional<nlohmann::json> parsed = ParseJson(text);
    if (!parsed || !parsed->is_array()) return std::nullopt;
    return parsed;
}

// The game's own compact form ("[3,7]": no spaces, plain whole numbers) read without building a
// tree, since every record load reads every id list. nullopt means "not that form", and the
// general reader then decides; it never means the text is unreadable.
std::optional<std::vector<int>> ParseCompactIntArray(std::string_view text) {
    if (text.size() < 2 || text.front() != '[' || text.back() != ']') return std::nullopt;
    std::vector<int> values;
    // The loop below expects at least one number, so "[]" has to leave here.
    if (text.size() == 2) return values;
    const char* at = text.data() + 1;
    const char* end = text.data() + text.size() - 1;
    while (true) {
        // Steps over the sign only for the digit checks; from_chars still starts at the sign. A
        // lone "-" leaves digits at end and is rejected.
        const char* digits = *at == '-' ? at + 1 : at;
        // A leading zero ("01") is not a JSON number; leave it to the general reader to refuse.
        if (digits == end || *digits < '0' || *digits > '9' ||
            (*digits == '0' && digits + 1 != end && digits[1] >= '0' && digits[1] <= '9')) {
            return std::nullopt;
        }
        int value = 0;
        auto [next, failure] = std::from_chars(at, end, value);
        // A number too large for int, such as 2147483648, stops here; the general reader then
        // refuses it as well.
        if (failure != std::errc{}) return std::nullopt;
        values.push_back(value);
        if (next == end) return values;
        // In "[3.0]" from_chars stops at the point, so the text goes to the general reader, which
        // accepts 3.0 as 3.
        if (*next != ',') return std::nullopt;
        at = next + 1;
        if (at == end) return std::nullopt;
    }
}

}  // namespace

std::string CompactIntArray(const std::vector<int>& values) {
    std::string text;
    // A guess of a comma and three digits per number; longer numbers only make the string grow.
    text.reserve(values.size() * 4 + 2);
    text.push_back('[');
    // A comma and the 11 characters of -2147483648 take 12, so to_chars always has room.
    char number[16];
    for (std::size_t i = 0; i < values.size(); ++i) {
        char* end = number;
        if (i > 0) *end++ = ',';
        end = std::to_chars(end, number + sizeof number, values[i]).ptr;
        text.append(number, end);
    }
    text.push_back(']');
    return text;
}

std::optional<std::vector<int>> ParseIntArray(std::string_view text) {
    if (std::optional<std::vector<int>> compact = ParseCompactIntArray(text)) return compact;
    std::optional<nlohmann::json> array = ParseArrayText(text);
    if (!array) return std::nullopt;
    std::vector<int> values;
    values.reserve(array->size());
    JsonReadError ignored;
    for (const nlohmann::json& element : *array) {
        int value = 0;
        // The message is dropped since callers only learn that the text failed. "[3, 7.0]" gives
        // {3, 7}, while "[3,null]" fails as a whole.
        if (!ReadValue(element, value, ignored)) return std::nullopt;
        values.push_back(value);
    }
    return values;
}

std::string CompactStringArray(const std::vector<std::string>& values) { return ToJsonText(nlohmann::json(values)); }

std::optional<std::vector<std::string>> ParseStringArray(std::string_view text) {
    std::optional<nlohmann::json> array = ParseArrayText(text);
    if (!array) return std::nullopt;
    std::vector<std::string> values;
    values.reserve(array->size());
    for (const nlohmann::json& element : *array) {
        // Tested directly because the string overload of ReadValue would take a null element as
        // "".
        if (!element.is_string()) return std::nullopt;
        values.push_back(element.get<std::string>());
    }
    return values;
}

FieldCodec<std::vector<int>> IntListOrText() {
    FieldCodec<std::vector<int>> codec;
    codec.read = [](const nlohmann::json& in, std::vector<int>& out, JsonReadError& error) {
        // Arrays go to the list reader, which also takes null as an empty list and puts the
        // failing element's index in the error.
        if (!in.is_string()) return ReadValue(in, out, error);
        std::optional<std::vector<int>> values = ParseIntArray(in.get_ref<const std::string&>());
        if (!values) {
            error.message = "not an array of integers: \"" + in.get<std::string>() + "\"";
            return false;
        }
        out = std::move(*values);
        return true;
    };
    codec.write = [](const std::vector<int>& values) { return nlohmann::ordered_json(CompactIntArray(values)); };
    return codec;
}

}  // namespace delvyn
