#pragma once
// The secret a device proves its account with. Registration (and a login through a sign-in service
// on a new device) issues one: 32 random bytes as URL-safe base64, sent to the device once in the
// answer header CREDENTIAL_HEADER. The device sends it back as "Authorization: Bearer <credential>".
// The server keeps only the BLAKE2b-256 hash: the credential is high-entropy, so a fast unsalted
// hash is as strong as a slow password hash here and keeps every sync cheap.
#include <optional>
#include <string>
#include <string_view>

namespace delvyn::backend {

class Credential {
public:
    static constexpr const char* CREDENTIAL_HEADER = "Delvyn-Credential";
    static constexpr size_t RANDOM_BYTES = 32;
    // Longest text accepted as a credential before it is hashed.
    static constexpr size_t MAX_TEXT_LENGTH = 128;

    static std::string Issue();
    // Lower-case hexadecimal BLAKE2b-256 digest of the credential text.
    static std::string Hash(std::string_view credential);
    // The token of an "Authorization: Bearer <token>" header value (printable ASCII, at most
    // `maxLength` characters); nothing when absent or malformed.
    static std::optional<std::string> FromAuthorization(std::string_view headerValue, size_t maxLength = MAX_TEXT_LENGTH);
};

}  // namespace delvyn::backend
