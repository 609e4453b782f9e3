/*
 * Wraps one parsed JSON object and looks keys up by a linear scan that ignores ASCII case. The
 * constructor refuses keys that differ only in case, so the first match found is the one that
 * counts. Int, String and Instant read through Find and hand a wrong value to Refuse, which throws
 * RequestError and does not return; Release and Set change the object in place.
 */
#include "JsonRecord.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <set>
#include <utility>

#include "RequestError.h"
#include "common/IsoDate.h"

namespace delvyn::backend {
namespace {

// ASCII only, as the game's keys are; no locale involved.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerAscii(x) == LowerAscii(y); });
}

std::string Lowered(std::string_view text) {
    std::string lowered(text);
    for (char& c : lowered) c = LowerAscii(c);
    return lowered;
}

}  // namespace

JsonRecord::JsonRecord(Json value, std::string whatName) : object(std::move(value)), what(std::move(whatName)) {
    if (!object.is_object()) throw RequestError("The " + what + " must be a JSON object.");
    std::set<std::string> seen;
    // The JSON object keeps one entry per exact spelling, so what this catches is PlayerID beside
    // playerid.
    for (const auto& item : object.items()) {
        if (!seen.insert(Lowered(item.key())).second) {
            throw RequestError("The " + what + " holds the key " + item.key() + " twice.");
        }
    }
}

// The pointer leads into the object, so do not keep it across a Set that adds a key, which can
// move the entries.
const JsonRecord::Json* JsonRecord::Find(std::string_view key) const {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (EqualsIgnoringCase(it.key(), key)) return &it.value();
    }
    return nullptr;
}

// The key stays behind with a null value, so String and Instant then read it as absent, while Int
// refuses it.
JsonRecord::Json JsonRecord::Release(std::string_view key) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (EqualsIgnoringCase(it.key(), key)) return std::exchange(it.value(), Json());
    }
    return Json();
}

void JsonRecord::Set(std::string_view key, Json value) {
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (EqualsIgnoringCase(it.key(), key)) {
            it.value() = std::move(value);
            return;
        }
    }
    // Reached when no spelling matches: the key goes in last, spelled as given.
    object[std::string(key)] = std::move(value);
}

void JsonRecord::Refuse(std::string_view key, std::string_view expected) const {
    throw RequestError("The " + what + "'s " + std::string(key) + " must be " + std::string(expected) + ".");
}

// The fallback serves an absent key alone; null, 2.0 and 3000000000 are refused.
int32_t JsonRecord::Int(std::string_view key, int32_t fallback) const {
    const Json* value = Find(key);
    if (!value) return fallback;
    if (value->is_number_integer()) {
        // Unsigned values above INT64_MAX read as negative here and fail the range test below.
        int64_t number = value->is_number_unsigned() && value->get<uint64_t>() > INT64_MAX
                             ? std::numeric_limits<int64_t>::min()
                             : value->get<int64_t>();
        if (number >= std::numeric_limits<int32_t>::min() && number <= std::numeric_limits<int32_t>::max()) {
            return static_cast<int32_t>(number);
        }
    }
    Refuse(key, "a whole number between -2147483648 and 2147483647");
}

std::optional<std::string> JsonRecord::String(std::string_view key, size_t maxBytes) const {
    const Json* value = Find(key);
    if (!value || value->is_null()) return std::nullopt;
    if (!value->is_string()) Refuse(key, "a text or null");
    const auto& text = value->get_ref<const std::string&>();
    // Counts bytes of the decoded text, not characters.
    if (text.size() > maxBytes) Refuse(key, "at most " + std::to_string(maxBytes) + " bytes long");
    return text;
}

DateTime JsonRecord::Instant(std::string_view key) const {
    const Json* value = Find(key);
    if (!value || value->is_null()) return IsoDate::MIN_VALUE;
    if (value->is_string()) {
        // Text that does not parse falls through to the refusal below.
        if (auto instant = IsoDate::Parse(value->get_ref<const std::string&>())) return *instant;
    }
    Refuse(key, "an ISO 8601 date and time or null");
}

}  // namespace delvyn::backend
