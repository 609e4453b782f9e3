#pragma once
// A JSON object read the way the game reads its records: keys match without regard to case,
// absent keys give defaults, and a value of the wrong type is refused with a sentence naming the key.
// The server keeps the object itself untouched apart from the fields it sets, so a record posted by
// the game is stored and answered with every key it had.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/Clock.h"

namespace delvyn::backend {

class JsonRecord {
public:
    using Json = nlohmann::ordered_json;

    // `what` names the object in refusals ("player record"). Refuses a non-object and an object that
    // holds one key twice in different cases, since then no one reading would know which counts.
    JsonRecord(Json object, std::string what);

    const Json* Find(std::string_view key) const;
    // Moves the key's value out (null when absent), leaving null in its place.
    Json Release(std::string_view key);
    // Replaces the value of the key as it is spelled in the object, or adds the key.
    void Set(std::string_view key, Json value);

    // A signed 32-bit integer; `fallback` when the key is absent.
    int32_t Int(std::string_view key, int32_t fallback = 0) const;
    // A string, or nothing when absent or null. Longer than `maxBytes` is refused.
    std::optional<std::string> String(std::string_view key, size_t maxBytes = SIZE_MAX) const;
    // An ISO 8601 instant; IsoDate::MIN_VALUE (a record never saved) when absent or null.
    DateTime Instant(std::string_view key) const;

    const Json& Object() const { return object; }
    std::string Dump() const { return object.dump(); }

private:
    [[noreturn]] void Refuse(std::string_view key, std::string_view expected) const;

    Json object;
    std::string what;
};

}  // namespace delvyn::backend
