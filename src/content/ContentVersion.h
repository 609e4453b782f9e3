#pragma once
// A version string's major and minor numbers ("2.7.3" -> 2, 7; later parts do not count), and the
// rule by which content is accepted: same major, and content minor not above the application's.
#include <optional>
#include <string_view>

namespace delvyn {

struct ContentVersion {
    int major = 0;
    int minor = 0;

    // Nullopt unless the text starts with two dot-separated whole numbers.
    static std::optional<ContentVersion> Parse(std::string_view text);

    // Whether an application of version `application` can use content of version `content`.
    static bool IsAccepted(ContentVersion content, ContentVersion application);

    bool operator==(const ContentVersion&) const = default;
};

}  // namespace delvyn
