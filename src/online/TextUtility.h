#pragma once
// Text rules of the player's display name: the inappropriate-word list (a setting, see
// OnlineSettings) and the test against it. A World service (TextUtility::Instance()).
#include <string>
#include <string_view>
#include <vector>

namespace delvyn {

class TextUtility {
public:
    static constexpr size_t MIN_WORD_LENGTH = 3;
    static constexpr size_t MAX_WORD_LENGTH = 10;

    explicit TextUtility(std::vector<std::string> inappropriateWords);

    static TextUtility& Instance();

    // The name, lower-cased, holds a listed word anywhere as a plain substring (no word
    // boundaries, ordinal comparison).
    bool IsInappropriate(std::string_view name) const;
    const std::vector<std::string>& Words() const { return words; }

    // ASCII letters lower-cased, every other byte kept as it is.
    static std::string ToLowerOrdinal(std::string_view text);
    // 3 to 10 lower-case ASCII letters.
    static bool IsListWord(std::string_view word);

private:
    std::vector<std::string> words;
};

}  // namespace delvyn
