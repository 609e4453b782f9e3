#pragma once
// How one member value is read from and written to JSON. FieldTable uses these for every
// member; custom codecs (FieldCodec) may use them too.
//
// Reading rules (a failure fills error.message and returns false; nothing throws):
// - int / long long: integral JSON numbers in range; a float that is an exact whole number
//   (3.0) is accepted, 3.5 is refused.
// - float / double: any JSON number.
// - bool: JSON true/false only.
// - std::string: JSON text; null is accepted as "" (older copies wrote absent text as null).
// - DateTime: ISO 8601 text in any common form (see IsoDate); null is refused.
// - enums: the integer value; a member name is also accepted (ignoring case) when the enum
//   declares `std::span<const EnumName<E>> EnumNames(E)` beside itself.
// - records (types with `static const FieldTable<T>& Fields()`): a JSON object; null resets
//   the record to its default value.
// - std::vector<X>: a JSON array; null reads as an empty list.
// - std::optional<X>: null <-> nullopt, anything else is read as X.
// - Json / OrderedJson: any value, kept as it is.
// Writing: numbers as numbers, floats by their shortest text (0.1f is written 0.1), dates as
// "YYYY-MM-DDTHH:MM:SS.fffZ", enums as their integer value, nullopt as null.
#include <concepts>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Clock.h"
#include "platform/json/JsonReadError.h"

namespace delvyn {

template <class T>
class FieldTable;

// One entry of an enum's optional name table.
template <class E>
struct EnumName {
    std::string_view name;
    E value;
};

template <class T>
concept JsonRecord = requires {
    { T::Fields() } -> std::same_as<const FieldTable<T>&>;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
    { EnumNames(e) } -> std::convertible_to<std::span<const EnumName<E>>>;
};

// "expected <what>, got <JSON type name>".
std::string ExpectedButGot(std::string_view what, const nlohmann::json& got);

bool ReadValue(const nlohmann::json& in, int& out, JsonReadError& error);
bool ReadValue(const nlohmann::json& in, long long& out, JsonReadError& error);
bool ReadValue(const nlohmann::json& in, float& out, JsonReadError& error);
bool ReadValue(const nlohmann::json& in, double& out, JsonReadError& error);
bool ReadValue(const nlohmann::json& in, bool& out, JsonReadError& error);
bool ReadValue(const nlohmann::json& in, std::string& out, JsonReadError& error);
bool ReadValue(const nlohmann::json& in, DateTime& out, JsonReadError& error);
bool ReadValue(const nlohmann::json& in, nlohmann::json& out, JsonReadError& error);
bool ReadValue(const nlohmann::json& in, nlohmann::ordered_json& out, JsonReadError& error);

nlohmann::ordered_json WriteValue(int value);
nlohmann::ordered_json WriteValue(long long value);
nlohmann::ordered_json WriteValue(float value);
nlohmann::ordered_json WriteValue(double value);
nlohmann::ordered_json WriteValue(bool value);
nlohmann::ordered_json WriteValue(const std::string& value);
nlohmann::ordered_json WriteValue(DateTime value);
nlohmann::ordered_json WriteValue(const nlohmann::json& value);
nlohmann::ordered_json WriteValue(const nlohmann::ordered_json& value);

// Integral JSON number (or exact whole float) within [minimum, maximum].
bool ReadWholeNumber(const nlohmann::json& in, long long minimum, long long maximum, long long& out, JsonReadError& error);
// Case-insensitive match of text against a name table; false when no name matches.
template <class E>
bool MatchEnumName(std::string_view text, std::span<const EnumName<E>> names, E& out);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

template <class E>
requires std::is_enum_v<E>
bool ReadValue(const nlohmann::json& in, E& out, JsonReadError& error) {
    using U = std::underlying_type_t<E>;
    if constexpr (NamedEnum<E>) {
        if (in.is_string()) {
            if (MatchEnumName(in.get_ref<const std::string&>(), std::span<const EnumName<E>>(EnumNames(E{})), out))
                return true;
            error.message = "unknown name \"" + in.get<std::string>() + "\"";
            return false;
        }
    }
    long long raw = 0;
    if (!ReadWholeNumber(in, static_cast<long long>(std::numeric_limits<U>::min()),
                         static_cast<long long>(std::numeric_limits<U>::max()), raw, error))
        return false;
    out = static_cast<E>(static_cast<U>(raw));
    return true;
}

template <class E>
requires std::is_enum_v<E> nlohmann::ordered_json WriteValue(E value) {
    return static_cast<long long>(static_cast<std::underlying_type_t<E>>(value));
}

template <JsonRecord T>
bool ReadValue(const nlohmann::json& in, T& out, JsonReadError& error) {
    if (in.is_null()) {
        out = T{};
        return true;
    }
    return T::Fields().Read(in, out, error);
}

template <JsonRecord T>
nlohmann::ordered_json WriteValue(const T& value) {
    return T::Fields().Write(value);
}

template <class X>
bool ReadValue(const nlohmann::json& in, std::optional<X>& out, JsonReadError& error) {
    if (in.is_null()) {
        out.reset();
        return true;
    }
    X value{};
    if (!ReadValue(in, value, error)) return false;
    out = std::move(value);
    return true;
}

template <class X>
nlohmann::ordered_json WriteValue(const std::optional<X>& value) {
    if (!value) return nullptr;
    return WriteValue(*value);
}

template <class X>
bool ReadValue(const nlohmann::json& in, std::vector<X>& out, JsonReadError& error) {
    std::vector<X> items;
    if (in.is_null()) {
        out = std::move(items);
        return true;
    }
    if (!in.is_array()) {
        error.message = ExpectedButGot("an array", in);
        return false;
    }
    items.reserve(in.size());
    for (std::size_t i = 0; i < in.size(); ++i) {
        X item{};
        if (!ReadValue(in[i], item, error)) {
            error.Prepend("[" + std::to_string(i) + "]");
            return false;
        }
        items.push_back(std::move(item));
    }
    out = std::move(items);
    return true;
}

template <class X>
nlohmann::ordered_json WriteValue(const std::vector<X>& values) {
    nlohmann::ordered_json array = nlohmann::ordered_json::array();
    for (const X& value : values) array.push_back(WriteValue(value));
    return array;
}

template <class E>
bool MatchEnumName(std::string_view text, std::span<const EnumName<E>> names, E& out) {
    for (const EnumName<E>& entry : names) {
        if (EqualsIgnoreCase(entry.name, text)) {
            out = entry.value;
            return true;
        }
    }
    return false;
}

}  // namespace delvyn
