/*
 * Matches a lower-cased copy of the name against a word list fixed at construction, and tests
 * candidate list words byte by byte.
 */
#include "online/TextUtility.h"

#include "platform/World.h"

namespace delvyn {

TextUtility::TextUtility(std::vector<std::string> inappropriateWords) : words(std::move(inappropriateWords)) {}

TextUtility& TextUtility::Instance() { return delvyn::Instance<TextUtility>(); }

bool TextUtility::IsInappropriate(std::string_view name) const {
    // Only the name is lowered here, so a listed word must already be lower-case to match.
    const std::string lowered = ToLowerOrdinal(name);
    for (const std::string& word : words) {
        // find returns 0 for an empty word, which would flag every name.
        if (!word.empty() && lowered.find(word) != std::string::npos) return true;
    }
    return false;
}

std::string TextUtility::ToLowerOrdinal(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

bool TextUtility::IsListWord(std::string_view word) {
    if (word.size() < MIN_WORD_LENGTH || word.size() > MAX_WORD_LENGTH) return false;
    for (char c : word) {
        if (c < 'a' || c > 'z') return false;
    }
    return true;
}

}  // namespace delvyn
