/*
 * Appends JSON to the caller's string piece by piece, with no tree and no record of nesting. Two
 * flags carry the state between calls: one says a comma is due before the next key or value, the
 * other that a key was just written and its value follows. Opening, key and value calls settle the
 * separator from these flags, append their text and set the flags for the next call. Calls must
 * therefore come in document order, a value after each key and an end for each begin, since
 * nothing here checks it.
 */
#include "platform/json/JsonTextWriter.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstring>

#include <nlohmann/json.hpp>

#include "common/IsoDate.h"
#include "platform/json/JsonText.h"

namespace delvyn {

namespace {

// Plain bytes are copied in runs, Escaped ones get a backslash form, and a single Beyond byte
// hands the whole string to the serializer.
enum class CharClass : unsigned char { Plain, Escaped, Beyond };

constexpr std::array<CharClass, 256> MakeCharClasses() {
    std::array<CharClass, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        if (c < 0x20 || c == '"' || c == '\\') {
            classes[c] = CharClass::Escaped;
        } else if (c >= 0x80) {
            classes[c] = CharClass::Beyond;
        } else {
            classes[c] = CharClass::Plain;
        }
    }
    return classes;
}

constexpr std::array<CharClass, 256> CHAR_CLASSES = MakeCharClasses();

// Fills from the right, so 7 at width 2 gives "07", and moves the caller's pointer past the field.
// The value must not be negative, and digits beyond the width are dropped.
void AppendDigits(char*& at, int value, int width) {
    for (int i = width - 1; i >= 0; --i) {
        at[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    at += width;
}

}  // namespace

void JsonTextWriter::Separate() {
    // Tested before needComma, which may still be true from the previous member: in {"a":1,"b":2}
    // the comma goes before "b", not before 2.
    if (afterKey) {
        afterKey = false;
    } else if (needComma) {
        text.push_back(',');
    }
}

void JsonTextWriter::BeginObject() {
    Separate();
    text.push_back('{');
    needComma = false;
}

void JsonTextWriter::EndObject() {
    text.push_back('}');
    // The closed object is itself a finished value of whatever encloses it, so a following sibling
    // needs a comma. This is why no stack of levels is kept.
    needComma = true;
}

void JsonTextWriter::BeginArray() {
    Separate();
    text.push_back('[');
    needComma = false;
}

void JsonTextWriter::EndArray() {
    text.push_back(']');
    needComma = true;
}

void JsonTextWriter::Key(std::string_view key) {
    Separate();
    AppendEscaped(key);
    text.push_back(':');
    afterKey = true;
}

void JsonTextWriter::Int(long long value) {
    Separate();
    // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out of
    // room.
    char digits[24];
    const char* end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    // A pointer and a length: the iterator pair would go the long way round through replace().
    text.append(digits, static_cast<std::size_t>(end - digits));
    needComma = true;
}

void JsonTextWriter::PlainKeyInt(std::string_view key, long long value) {
    char buffer[96];
    // 96 - 24 - 3 = 69: room is kept for the number and for two quotes and a colon. A longer key
    // takes the two-step path, which gives the same text.
    constexpr std::size_t LONGEST_KEY = sizeof buffer - 24 - 3;
    if (key.size() > LONGEST_KEY) {
        PlainKey(key);
        Int(value);
        return;
    }
    Separate();
    char* at = buffer;
    *at++ = '"';
    std::memcpy(at, key.data(), key.size());
    at += key.size();
    *at++ = '"';
    *at++ = ':';
    at = std::to_chars(at, buffer + sizeof buffer, value).ptr;
    text.append(buffer, static_cast<std::size_t>(at - buffer));
    needComma = true;
}

void JsonTextWriter::Null() {
    Separate();
    text.append("null");
    needComma = true;
}

void JsonTextWriter::String(std::string_view value) {
    Separate();
    AppendEscaped(value);
    needComma = true;
}

void JsonTextWriter::String(const std::optional<std::string>& value) {
    if (value) {
        // The explicit view picks the overload; a std::string converts equally well to a view and
        // to an optional, so passing it directly would be ambiguous.
        String(std::string_view(*value));
    } else {
        Null();
    }
}

void JsonTextWriter::Date(DateTime value) {
    // The same text as IsoDate::Format, without going through printf on every save.
    using namespace std::chrono;
    Separate();
    value = std::clamp(value, IsoDate::MIN_VALUE, IsoDate::MAX_VALUE);
    // floor rounds towards the past, so the time of day is never negative: one millisecond before
    // 1970 gives 1969-12-31 and 23:59:59.999.
    const sys_days dayStart = floor<days>(value);
    const year_month_day date{dayStart};
    const hh_mm_ss<milliseconds> time{value - dayStart};
    // Exactly 24 characters of date text and two quotes; a wider field would need a larger buffer.
    char buffer[26];
    char* at = buffer;
    *at++ = '"';
    AppendDigits(at, static_cast<int>(date.year()), 4);
    *at++ = '-';
    AppendDigits(at, static_cast<int>(static_cast<unsigned>(date.month())), 2);
    *at++ = '-';
    AppendDigits(at, static_cast<int>(static_cast<unsigned>(date.day())), 2);
    *at++ = 'T';
    AppendDigits(at, static_cast<int>(time.hours().count()), 2);
    *at++ = ':';
    AppendDigits(at, static_cast<int>(time.minutes().count()), 2);
    *at++ = ':';
    AppendDigits(at, static_cast<int>(time.seconds().count()), 2);
    *at++ = '.';
    AppendDigits(at, static_cast<int>(time.subseconds().count()), 3);
    *at++ = 'Z';
    *at++ = '"';
    text.append(buffer, static_cast<std::size_t>(at - buffer));
    needComma = true;
}

void JsonTextWriter::AppendEscaped(std::string_view value) {
    static constexpr char HEX[] = "0123456789abcdef";
    const std::size_t start = text.size();
    text.push_back('"');
    std::size_t plainFrom = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        // Where char is signed, a byte from 0x80 up would be a negative index without this cast.
        const CharClass kind = CHAR_CLASSES[static_cast<unsigned char>(value[i])];
        if (kind == CharClass::Plain) continue;
        if (kind == CharClass::Beyond) {
            // Text beyond ASCII goes through the serializer itself, which checks (and replaces)
            // bad UTF-8.
            text.resize(start);
            text.append(ToJsonText(nlohmann::ordered_json(std::string(value))));
            return;
        }
        // Flushes the run of plain bytes before this one. For a"b the first pass copies a, then
        // the escaped quote, and the append after the loop copies b.
        text.append(value.data() + plainFrom, i - plainFrom);
        plainFrom = i + 1;
        const char c = value[i];
        switch (c) {
            case '"': text.append("\\\""); break;
            case '\\': text.append("\\\\"); break;
            case '\b': text.append("\\b"); break;
            case '\f': text.append("\\f"); break;
            case '\n': text.append("\\n"); break;
            case '\r': text.append("\\r"); break;
            case '\t': text.append("\\t"); break;
            default: {
                const char escape[] = {'\\', 'u', '0', '0', HEX[(c >> 4) & 0xF], HEX[c & 0xF]};
                text.append(escape, sizeof escape);
            }
        }
    }
    text.append(value.data() + plainFrom, value.size() - plainFrom);
    text.push_back('"');
}

void JsonTextWriter::PlainKey(std::string_view key) {
    Separate();
    text.push_back('"');
    text.append(key);
    text.append("\":", 2);
    afterKey = true;
}

}  // namespace delvyn
