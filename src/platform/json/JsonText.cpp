#include "platform/json/JsonText.h"

#include "platform/json/JsonValue.h"

namespace delvyn {

namespace {

// Deeper trees than this are refused: copying or printing a tree recurses once per level,
// and outside text must not be able to run the stack out.
constexpr int MAX_DEPTH = 256;

// Index of the quote that closes the string opened at `open`, or the end of the text.
size_t EndOfString(std::string_view text, size_t open) {
    for (size_t i = open + 1; i < text.size(); ++i) {
        if (text[i] == '\\') ++i;
        else if (text[i] == '"') return i;
    }
    return text.size();
}

// True when some value or key sits inside more than `limit` arrays and objects. One pass over the
// bytes before the parse, so the parse itself needs no per-value callback (which costs the library
// a scan of the whole parent per object closed). Text that is not JSON may be miscounted; the
// parse refuses it anyway.
bool NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',' || c == ':') continue;
        if (c == ']' || c == '}') {
            --depth;
            continue;
        }
        if (depth > limit) return true;
        if (c == '[' || c == '{') ++depth;
        else if (c == '"') i = EndOfString(text, i);
    }
    return false;
}

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text) {
    if (NestsDeeperThan(text, MAX_DEPTH)) return std::nullopt;
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return std::nullopt;
    return parsed;
}

std::string ToJsonText(const nlohmann::ordered_json& value) {
    return value.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::string ToJsonText(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const nlohmann::json* FindKeyIgnoreCase(const nlohmann::json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    for (const auto& [name, value] : object.items()) {
        if (EqualsIgnoreCase(name, key)) return &value;
    }
    return nullptr;
}

}  // namespace delvyn
