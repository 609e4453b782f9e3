/*
 * Reads an optional JSON array text into a vector and, for an edit, writes the whole changed
 * vector back over the text. The Contains and Append methods go through ReadInts or ReadStrings,
 * so blank and unreadable text mean the same to each of them. No parsed state is kept, so each
 * call parses the text anew.
 */
#include "profile/ListStrings.h"

#include <algorithm>

#include "platform/Json.h"

namespace delvyn {

namespace {

bool IsBlank(const std::optional<std::string>& text) {
    // The null test must come first, since the search dereferences text. Text of only spaces, tabs
    // and line ends counts as blank too.
    return !text || text->find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

std::optional<std::vector<int>> ListStrings::ReadInts(const std::optional<std::string>& text) {
    if (IsBlank(text)) return std::vector<int>{};
    return ParseIntArray(*text);
}

std::optional<std::vector<std::string>> ListStrings::ReadStrings(const std::optional<std::string>& text) {
    if (IsBlank(text)) return std::vector<std::string>{};
    return ParseStringArray(*text);
}

bool ListStrings::ContainsInt(const std::optional<std::string>& text, int value) {
    std::optional<std::vector<int>> values = ReadInts(text);
    return values && std::find(values->begin(), values->end(), value) != values->end();
}

bool ListStrings::ContainsString(const std::optional<std::string>& text, const std::string& value) {
    std::optional<std::vector<std::string>> values = ReadStrings(text);
    return values && std::find(values->begin(), values->end(), value) != values->end();
}

ListStrings::Edit ListStrings::AppendInt(std::optional<std::string>& text, int value, bool asSet) {
    std::optional<std::vector<int>> values = ReadInts(text);
    if (!values) return Edit::Unreadable;
    // Appending 7 to "[3,7]" as a set leaves the text untouched; without asSet it becomes
    // "[3,7,7]".
    if (asSet && std::find(values->begin(), values->end(), value) != values->end()) return Edit::AlreadyThere;
    values->push_back(value);
    text = CompactIntArray(*values);
    return Edit::Added;
}

ListStrings::Edit ListStrings::AppendString(std::optional<std::string>& text, const std::string& value) {
    std::optional<std::vector<std::string>> values = ReadStrings(text);
    if (!values) return Edit::Unreadable;
    values->push_back(value);
    text = CompactStringArray(*values);
    return Edit::Added;
}

}  // namespace delvyn
