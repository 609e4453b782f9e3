/*
 * Creates credentials, digests them and takes them back out of request headers, with libsodium
 * supplying the random bytes, the encoding and the hash. No state is kept between calls.
 */
#include "Credential.h"

#include <array>
#include <cctype>

#include <sodium.h>

#include "Sodium.h"

namespace delvyn::backend {

std::string Credential::Issue() {
    Sodium::Ensure();
    std::array<unsigned char, RANDOM_BYTES> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    std::string text = Sodium::ToBase64(bytes.data(), bytes.size());
    // The raw bytes are wiped once encoded; unlike a plain memset, sodium_memzero is not optimised
    // away.
    sodium_memzero(bytes.data(), bytes.size());
    return text;
}

std::string Credential::Hash(std::string_view credential) {
    Sodium::Ensure();
    std::array<unsigned char, crypto_generichash_BYTES> digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(credential.data()),
                       credential.size(), nullptr, 0);
    // 32 digest bytes give 64 hexadecimal digits, plus one place for the terminating NUL, which
    // the returned string leaves out.
    std::array<char, crypto_generichash_BYTES * 2 + 1> hex{};
    sodium_bin2hex(hex.data(), hex.size(), digest.data(), digest.size());
    return std::string(hex.data(), crypto_generichash_BYTES * 2);
}

std::optional<std::string> Credential::FromAuthorization(std::string_view value, size_t maxLength) {
    constexpr std::string_view scheme = "bearer ";
    if (value.size() <= scheme.size()) return std::nullopt;
    for (size_t i = 0; i < scheme.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(value[i])) != scheme[i]) return std::nullopt;
    }
    std::string_view token = value.substr(scheme.size());
    while (!token.empty() && token.front() == ' ') token.remove_prefix(1);
    while (!token.empty() && token.back() == ' ') token.remove_suffix(1);
    if (token.empty() || token.size() > maxLength) return std::nullopt;
    for (char c : token) {
        // An inner space is refused too, so "a b" is no token. Bytes above ASCII fail one of the
        // two comparisons whether char is signed or not.
        if (c <= ' ' || c > '~') return std::nullopt;
    }
    return std::string(token);
}

}  // namespace delvyn::backend
