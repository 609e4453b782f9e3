#pragma once
// libsodium set-up and the URL-safe base64 (no padding) that credentials, sign-in tokens and keys use.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace delvyn::backend {

class Sodium {
public:
    // Initialises libsodium once per process; throws when it cannot (no usable random source).
    static void Ensure();

    static std::string ToBase64(const unsigned char* bytes, size_t length);
    // Nothing when the text is not URL-safe base64 without padding.
    static std::optional<std::vector<unsigned char>> FromBase64(std::string_view text);
};

}  // namespace delvyn::backend
