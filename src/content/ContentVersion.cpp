/*
 * Parses the leading two numbers of a version string and decides whether content suits an
 * application.
 */
#include "content/ContentVersion.h"

#include <charconv>
#include <cstddef>

namespace delvyn {

namespace {

// The whole of `part` as a non-negative int; surrounding spaces are allowed, as int parsing allows.
std::optional<int> ParsePart(std::string_view part) {
    while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
    while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
    if (part.empty()) return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
    // from_chars stops at the first character it cannot use, so the end check rejects "7b"; a
    // number too large for int sets the error.
    if (error != std::errc() || end != part.data() + part.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

std::optional<ContentVersion> ContentVersion::Parse(std::string_view text) {
    std::size_t firstDot = text.find('.');
    if (firstDot == std::string_view::npos) return std::nullopt;
    std::string_view rest = text.substr(firstDot + 1);
    std::optional<int> major = ParsePart(text.substr(0, firstDot));
    // For "2.7.3" `rest` is "7.3" and is cut to "7"; for "2.7" no second dot is found and all of
    // it is taken.
    std::optional<int> minor = ParsePart(rest.substr(0, rest.find('.')));
    if (!major || !minor) return std::nullopt;
    return ContentVersion{*major, *minor};
}

// Application 2.7 accepts content 2.5 and 2.7 but refuses 2.8 and 1.7.
bool ContentVersion::IsAccepted(ContentVersion content, ContentVersion application) {
    return content.major == application.major && application.minor >= content.minor;
}

}  // namespace delvyn
