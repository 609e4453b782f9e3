/*
 * Wraps libsodium's one-time start and its base64 coding; only the outcome of that start is kept
 * between calls.
 */
#include "Sodium.h"

#include <mutex>
#include <stdexcept>

#include <sodium.h>

namespace delvyn::backend {

void Sodium::Ensure() {
    static std::once_flag once;
    static bool ready = false;
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure.
    std::call_once(once, [] { ready = sodium_init() >= 0; });
    if (!ready) throw std::runtime_error("libsodium could not be initialised");
}

std::string Sodium::ToBase64(const unsigned char* bytes, size_t length) {
    constexpr int variant = sodium_base64_VARIANT_URLSAFE_NO_PADDING;
    std::string text(sodium_base64_ENCODED_LEN(length, variant), '\0');
    sodium_bin2base64(text.data(), text.size(), bytes, length, variant);
    text.resize(text.size() - 1);  // the encoder writes a terminating zero
    return text;
}

std::optional<std::vector<unsigned char>> Sodium::FromBase64(std::string_view text) {
    // Room for the longest result: 22 characters get 17 bytes, of which 16 are used.
    std::vector<unsigned char> bytes(text.size() * 3 / 4 + 1);
    size_t length = 0;
    const char* end = nullptr;
    // Given an end pointer, the decoder stops at a foreign character without failing, so the stop
    // position is compared too.
    if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                          sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0 ||
        end != text.data() + text.size()) {
        return std::nullopt;
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace delvyn::backend
