#pragma once
// Sign-in tokens of the game's local stand-in sign-in services, which the server checks before a
// login through such a service finds an account. The stand-in (game side) issues them with its
// secret key; the server verifies them with the matching public key from its settings.
//
// Format: base64url(payload) + "." + base64url(signature), both URL-safe base64 without padding.
//   payload   = compact JSON {"service": "facebook"|"playgames"|"apple", "userId": "<the service's
//               user id>", "issuedAt": <Unix seconds>, "expires": <Unix seconds>, "tokenId": "<random
//               id, 16 bytes as base64url>"}
//   signature = Ed25519 (libsodium crypto_sign_detached) over the ASCII bytes of base64url(payload)
// A token is good when the signature checks out under the service's public key, the payload is an
// object of exactly these types, its service is the one asked about, issuedAt is not in the future
// (beyond MAX_CLOCK_SKEW_SECONDS), issuedAt < expires, the lifetime is at most MAX_LIFETIME_SECONDS
// and now < expires. The token id tells two tokens for one user issued in the same second apart:
// the server takes each token only once (the account store remembers the ids of used tokens until
// they expire). A real provider's proof is checked by its own SignInVerifier instead.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <sodium.h>

#include "SignInService.h"

namespace delvyn::backend {

struct SignInClaims {
    SignInService service = SignInService::Facebook;
    std::string userId;
    int64_t issuedAt = 0;
    int64_t expires = 0;
    std::string tokenId;  // Issue draws a fresh one when empty
};

class SignInToken {
public:
    using PublicKey = std::array<unsigned char, crypto_sign_PUBLICKEYBYTES>;
    using SecretKey = std::array<unsigned char, crypto_sign_SECRETKEYBYTES>;
    struct KeyPair {
        PublicKey publicKey{};
        SecretKey secretKey{};
    };
    struct Check {
        std::optional<SignInClaims> claims;  // set when the token is good
        std::string problem;                 // why not, for the server log (never holds the token)
    };

    static constexpr int64_t MAX_CLOCK_SKEW_SECONDS = 300;
    // The longest lifetime the format allows; a server accepts a shorter one (its settings).
    static constexpr int64_t MAX_LIFETIME_SECONDS = 24 * 3600;
    static constexpr size_t TOKEN_ID_BYTES = 16;
    static constexpr size_t MAX_TOKEN_ID_LENGTH = 64;
    static constexpr size_t MAX_TOKEN_LENGTH = 4096;

    static KeyPair NewKeyPair();
    static std::string Issue(const SignInClaims& claims, const SecretKey& secretKey);
    static Check Verify(std::string_view token, SignInService expected, const PublicKey& publicKey,
                        int64_t nowUnixSeconds);

    // Keys as URL-safe base64 without padding, as the settings file holds them.
    static std::string KeyToText(const unsigned char* key, size_t length);
    static std::optional<PublicKey> PublicKeyFromText(std::string_view text);
    static std::optional<SecretKey> SecretKeyFromText(std::string_view text);
};

}  // namespace delvyn::backend
