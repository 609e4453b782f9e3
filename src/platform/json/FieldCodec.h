#pragma once
// A member's own way to and from JSON, for the few fields whose document form differs from
// their type (a list kept either as an array or as array text, for instance).
#include <functional>

#include <nlohmann/json.hpp>

#include "platform/json/JsonReadError.h"

namespace delvyn {

template <class M>
struct FieldCodec {
    // Called only when the key is present (also for null); fills error.message on failure.
    std::function<bool(const nlohmann::json& in, M& out, JsonReadError& error)> read;
    std::function<nlohmann::ordered_json(const M& value)> write;
};

}  // namespace delvyn
