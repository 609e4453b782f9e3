#include "platform/Web.h"

#include <cctype>
#include <string_view>

namespace delvyn {

namespace {
constexpr size_t MAX_WEB_ADDRESS_LENGTH = 2048;

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

// Printable ASCII only: no spaces, control characters or raw bytes that a browser or the
// platform's opener might read differently from us.
bool IsPrintableAscii(std::string_view text) {
    for (char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte >= 0x7F) return false;
    }
    return true;
}
}  // namespace

bool IsOpenableWebAddress(const std::string& url) {
    if (url.size() > MAX_WEB_ADDRESS_LENGTH || !IsPrintableAscii(url)) return false;
    std::string_view rest;
    if (StartsWithIgnoringCase(url, "https://")) rest = std::string_view(url).substr(8);
    else if (StartsWithIgnoringCase(url, "http://")) rest = std::string_view(url).substr(7);
    else return false;
    // A host must follow the scheme.
    if (rest.empty()) return false;
    const char first = rest.front();
    return first != '/' && first != '?' && first != '#' && first != '@' && first != ':' && first != '\\';
}

}  // namespace delvyn
