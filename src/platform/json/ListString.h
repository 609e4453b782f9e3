#pragma once
// List strings: lists kept as compact JSON array text inside a string field ("[3,7]"), so a
// backend can store each in one text column.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/FieldCodec.h"

namespace delvyn {

// "[1,2,3]"; no spaces; "[]" for an empty list.
std::string CompactIntArray(const std::vector<int>& values);
// Tolerant of spaces; "" (or only spaces) and "[]" give an empty list. Anything that is not
// an array of 32-bit integers (3.0 counts, 3.5 does not) gives nullopt.
std::optional<std::vector<int>> ParseIntArray(std::string_view text);

// "[\"a\",\"b\"]": JSON strings in double quotes, escaped as JSON requires.
std::string CompactStringArray(const std::vector<std::string>& values);
// As ParseIntArray, for an array of strings.
std::optional<std::vector<std::string>> ParseStringArray(std::string_view text);

// A list of ints that the document holds either as an array or as list-string text
// ([12,12,40] or "[12,12,40]"); written back as list-string text.
FieldCodec<std::vector<int>> IntListOrText();

}  // namespace delvyn
