#include "platform/json/JsonText.h"

#include "platform/json/JsonValue.h"

namespace delvyn {

namespace {

// Deeper trees than this are refused: copying or printing a tree recurses once per level,
// and outside text must not be able to run the stack out.
constexpr int MAX_DEPTH = 256;

}  // namespace

std::optional<nlohmann::json> ParseJson(std::string_view text) {
    bool tooDeep = false;
    auto limitDepth = [&tooDeep](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > MAX_DEPTH) tooDeep = true;
        return !tooDeep;
    };
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), limitDepth, false);
    if (tooDeep || parsed.is_discarded()) return std::nullopt;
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
