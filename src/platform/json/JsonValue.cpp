/*
 * Converts single JSON values to and from C++ types, as the base that the templates for enums,
 * lists, optionals and records build on. Readers test the JSON type before extracting, because the
 * library's get would throw on a mismatch. On refusal they fill the error message and leave the
 * output as it was, so a caller keeps its earlier value. Integer reads share one range check,
 * while writers return a small ordered tree for the caller to place.
 */
#include "platform/json/JsonValue.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

#include "common/IsoDate.h"
#include "common/TextFormat.h"

namespace delvyn {

namespace {

// Works on ASCII alone, whatever the locale; bytes of other letters pass through, so those must
// match exactly.
char AsciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string NumberText(const nlohmann::json& number) { return number.dump(); }

// Non-finite numbers have no JSON form; a record holding one is written with 0 so that the
// copy still reads back.
double FiniteOrZero(double value) { return std::isfinite(value) ? value : 0.0; }

}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i])) return false;
    }
    return true;
}

// The library names every kind of number just "number", so 1 read as a bool reports "expected true
// or false, got number".
std::string ExpectedButGot(std::string_view what, const nlohmann::json& got) {
    return "expected " + std::string(what) + ", got " + got.type_name();
}

// Takes the three ways the library stores a number in turn. The callers' ranges include 0, so for
// an unsigned value only the upper bound can fail.
bool ReadWholeNumber(const nlohmann::json& in, long long minimum, long long maximum, long long& out,
                     JsonReadError& error) {
    // Must come before the signed test, since is_number_integer is also true for unsigned values,
    // and reading one above 2^63 - 1 as signed would wrap to a negative number.
    if (in.is_number_unsigned()) {
        auto value = in.get<std::uint64_t>();
        if (value > static_cast<std::uint64_t>(maximum)) {
            error.message = "number " + NumberText(in) + " out of range";
            return false;
        }
        out = static_cast<long long>(value);
        return true;
    }
    if (in.is_number_integer()) {
        auto value = in.get<std::int64_t>();
        if (value < minimum || value > maximum) {
            error.message = "number " + NumberText(in) + " out of range";
            return false;
        }
        out = value;
        return true;
    }
    if (in.is_number_float()) {
        double value = in.get<double>();
        // trunc leaves infinity unchanged, so the comparison alone would let it pass as whole;
        // hence the separate finite test.
        if (!std::isfinite(value) || value != std::trunc(value)) {
            error.message = "expected a whole number, got " + NumberText(in);
            return false;
        }
        // 2^63 is the first double past the long long range; compare before converting.
        constexpr double LIMIT = 9223372036854775808.0;
        // As a double, the long long maximum rounds up to 2^63, so comparing with maximum alone
        // would admit 2^63 and overflow the cast below. The >= against LIMIT stops it.
        if (value < -LIMIT || value >= LIMIT || value < static_cast<double>(minimum) ||
            value > static_cast<double>(maximum)) {
            error.message = "number " + NumberText(in) + " out of range";
            return false;
        }
        out = static_cast<long long>(value);
        return true;
    }
    error.message = ExpectedButGot("a number", in);
    return false;
}

bool ReadValue(const nlohmann::json& in, int& out, JsonReadError& error) {
    long long value = 0;
    // The check is done in long long and narrowed only afterwards, so 2147483648 is refused
    // instead of wrapping to a negative int.
    if (!ReadWholeNumber(in, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(), value, error)) return false;
    out = static_cast<int>(value);
    return true;
}

bool ReadValue(const nlohmann::json& in, long long& out, JsonReadError& error) {
    return ReadWholeNumber(in, std::numeric_limits<long long>::min(), std::numeric_limits<long long>::max(), out, error);
}

bool ReadValue(const nlohmann::json& in, double& out, JsonReadError& error) {
    if (!in.is_number()) {
        error.message = ExpectedButGot("a number", in);
        return false;
    }
    // Integers are accepted too, but beyond 2^53 not every one has an exact double, so large ids
    // belong in a long long.
    out = in.get<double>();
    return true;
}

bool ReadValue(const nlohmann::json& in, float& out, JsonReadError& error) {
    double value = 0.0;
    if (!ReadValue(in, value, error)) return false;
    auto narrowed = static_cast<float>(value);
    // A finite double can exceed the float range: 1e39 becomes infinity here and is refused.
    // Digits beyond float precision are simply rounded away.
    if (std::isinf(narrowed)) {
        error.message = "number " + NumberText(in) + " out of range";
        return false;
    }
    out = narrowed;
    return true;
}

bool ReadValue(const nlohmann::json& in, bool& out, JsonReadError& error) {
    if (!in.is_boolean()) {
        error.message = ExpectedButGot("true or false", in);
        return false;
    }
    out = in.get<bool>();
    return true;
}

bool ReadValue(const nlohmann::json& in, std::string& out, JsonReadError& error) {
    // Only null is let through as empty text; numbers and booleans are refused, not turned into
    // strings.
    if (in.is_null()) {
        out.clear();
        return true;
    }
    if (!in.is_string()) {
        error.message = ExpectedButGot("a string", in);
        return false;
    }
    out = in.get<std::string>();
    return true;
}

bool ReadValue(const nlohmann::json& in, DateTime& out, JsonReadError& error) {
    if (!in.is_string()) {
        error.message = ExpectedButGot("a date string", in);
        return false;
    }
    // Borrows the string inside the tree instead of copying it; the type test above keeps get_ref
    // from throwing.
    const auto& text = in.get_ref<const std::string&>();
    std::optional<DateTime> parsed = IsoDate::Parse(text);
    if (!parsed) {
        error.message = "not an ISO 8601 date: \"" + text + "\"";
        return false;
    }
    out = *parsed;
    return true;
}

bool ReadValue(const nlohmann::json& in, nlohmann::json& out, JsonReadError&) {
    out = in;
    return true;
}

bool ReadValue(const nlohmann::json& in, nlohmann::ordered_json& out, JsonReadError&) {
    // The source tree keeps object members sorted by key, so the copy has that sorted order and
    // not the order of the original text.
    out = nlohmann::ordered_json(in);
    return true;
}

nlohmann::ordered_json WriteValue(int value) { return value; }

nlohmann::ordered_json WriteValue(long long value) { return value; }

nlohmann::ordered_json WriteValue(float value) {
    // The library would print infinity or NaN as null, which the number readers above refuse, so
    // the written record could not be read back.
    if (!std::isfinite(value)) return 0.0;
    // Through the float's shortest text, so 0.1f is written 0.1 and not 0.10000000149011612.
    std::string text = ShortestFloat(value);
    double widened = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), widened);
    return widened;
}

nlohmann::ordered_json WriteValue(double value) { return FiniteOrZero(value); }

nlohmann::ordered_json WriteValue(bool value) { return value; }

nlohmann::ordered_json WriteValue(const std::string& value) { return value; }

nlohmann::ordered_json WriteValue(DateTime value) { return IsoDate::Format(value); }

nlohmann::ordered_json WriteValue(const nlohmann::json& value) { return nlohmann::ordered_json(value); }

nlohmann::ordered_json WriteValue(const nlohmann::ordered_json& value) { return value; }

}  // namespace delvyn
