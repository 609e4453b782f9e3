#pragma once
// Turns a request body into a JSON object, or refuses it with a RequestError naming what was wrong:
// too large, nested too deeply, a string too long, not JSON, or not an object.
#include <string_view>

#include <nlohmann/json.hpp>

#include "JsonLimits.h"

namespace delvyn::backend {

class JsonBodyParser {
public:
    explicit JsonBodyParser(JsonLimits bounds) : limits(bounds) {}

    // Keys keep the order they came in, so a stored record reads back as it was sent.
    nlohmann::ordered_json ParseObject(std::string_view body) const;
    // The limits alone, in one pass over the text (size, nesting, string lengths).
    void CheckShape(std::string_view body) const;

private:
    JsonLimits limits;
};

}  // namespace delvyn::backend
