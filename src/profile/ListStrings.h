#pragma once
// Edits of the player record's list strings: lists of ids (or gift names) kept as compact JSON
// array text inside a string field. Null or empty text is an empty list; text that is not an
// array of the right element type is unreadable, and an edit of it changes nothing.
#include <optional>
#include <string>
#include <vector>

namespace delvyn {

class ListStrings {
public:
    enum class Edit { Added, AlreadyThere, Unreadable };

    static std::optional<std::vector<int>> ReadInts(const std::optional<std::string>& text);
    static std::optional<std::vector<std::string>> ReadStrings(const std::optional<std::string>& text);

    static bool ContainsInt(const std::optional<std::string>& text, int value);
    static bool ContainsString(const std::optional<std::string>& text, const std::string& value);

    // Appends value and rewrites the whole text. With asSet a value already listed is not added again.
    static Edit AppendInt(std::optional<std::string>& text, int value, bool asSet);
    static Edit AppendString(std::optional<std::string>& text, const std::string& value);
};

}  // namespace delvyn
