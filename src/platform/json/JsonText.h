#pragma once
// Text <-> JSON trees without exceptions. Outside text (network answers, the device copy,
// content documents) is never trusted: a parse failure is a value, not a throw.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace delvyn {

// Parsed tree, or nullopt when the text is not one well-formed JSON value.
std::optional<nlohmann::json> ParseJson(std::string_view text);
// Compact text (no spaces). Invalid UTF-8 inside strings is replaced, never thrown over.
std::string ToJsonText(const nlohmann::ordered_json& value);
std::string ToJsonText(const nlohmann::json& value);
// Finds a key of an object ignoring letter case; nullptr when absent or not an object.
// Lets a reader pick a record's kind (a type key) before reading the record itself.
const nlohmann::json* FindKeyIgnoreCase(const nlohmann::json& object, std::string_view key);

}  // namespace delvyn
