/*
 * Signs a small set of claims into a text token and checks such a token again. Issue serialises
 * the claims to JSON, encodes them and signs the encoded text; Verify undoes this and returns at
 * the first problem, so claims are filled in only when each check has passed. Nothing is kept
 * between calls: keys and the current time come from the caller.
 */
#include "SignInToken.h"

#include <nlohmann/json.hpp>

#include "Sodium.h"

namespace delvyn::backend {
namespace {

// The decoded length must be exactly N: a shorter or longer key gives nullopt instead of being
// padded or cut.
template <size_t N>
std::optional<std::array<unsigned char, N>> KeyFromText(std::string_view text) {
    auto bytes = Sodium::FromBase64(text);
    if (!bytes || bytes->size() != N) return std::nullopt;
    std::array<unsigned char, N> key{};
    std::copy(bytes->begin(), bytes->end(), key.begin());
    return key;
}

SignInToken::Check Problem(std::string text) { return SignInToken::Check{std::nullopt, std::move(text)}; }

}  // namespace

SignInToken::KeyPair SignInToken::NewKeyPair() {
    Sodium::Ensure();
    KeyPair pair;
    crypto_sign_keypair(pair.publicKey.data(), pair.secretKey.data());
    return pair;
}

std::string SignInToken::Issue(const SignInClaims& claims, const SecretKey& secretKey) {
    Sodium::Ensure();
    // An id supplied by the caller is used as it is, though Verify refuses one longer than
    // MAX_TOKEN_ID_LENGTH. A drawn id has 16 bytes, which encode to 22 characters.
    std::string tokenId = claims.tokenId;
    if (tokenId.empty()) {
        std::array<unsigned char, TOKEN_ID_BYTES> random{};
        randombytes_buf(random.data(), random.size());
        tokenId = Sodium::ToBase64(random.data(), random.size());
    }
    nlohmann::ordered_json payload = {{"service", SignInServiceName(claims.service)},
                                      {"userId", claims.userId},
                                      {"issuedAt", claims.issuedAt},
                                      {"expires", claims.expires},
                                      {"tokenId", tokenId}};
    std::string text = payload.dump();
    std::string encoded = Sodium::ToBase64(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    std::array<unsigned char, crypto_sign_BYTES> signature{};
    // The signature covers the base64 text, not the JSON, so Verify can check the characters it
    // received without rebuilding the same JSON.
    crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(encoded.data()), encoded.size(),
                         secretKey.data());
    return encoded + "." + Sodium::ToBase64(signature.data(), signature.size());
}

SignInToken::Check SignInToken::Verify(std::string_view token, SignInService expected, const PublicKey& publicKey,
                                       int64_t now) {
    Sodium::Ensure();
    if (token.size() > MAX_TOKEN_LENGTH) return Problem("token too long");
    size_t dot = token.find('.');
    if (dot == std::string_view::npos || token.find('.', dot + 1) != std::string_view::npos) {
        return Problem("token is not payload.signature");
    }
    std::string_view encoded = token.substr(0, dot);
    auto signature = Sodium::FromBase64(token.substr(dot + 1));
    if (!signature || signature->size() != crypto_sign_BYTES) return Problem("signature is not readable");
    // Checked before the payload is decoded, so the JSON parser sees only text signed with the
    // matching secret key. The call is given no signature length, hence the size test above.
    if (crypto_sign_verify_detached(signature->data(), reinterpret_cast<const unsigned char*>(encoded.data()),
                                    encoded.size(), publicKey.data()) != 0) {
        return Problem("signature does not check out");
    }
    auto payloadBytes = Sodium::FromBase64(encoded);
    if (!payloadBytes) return Problem("payload is not readable");
    // With exceptions switched off, malformed JSON gives a discarded value, which is not an object
    // and fails the next check. That check also settles the types, as the get calls below throw on
    // a wrong one.
    auto payload = nlohmann::json::parse(payloadBytes->begin(), payloadBytes->end(), nullptr, false);
    if (!payload.is_object() || !payload.contains("service") || !payload["service"].is_string() ||
        !payload.contains("userId") || !payload["userId"].is_string() || !payload.contains("issuedAt") ||
        !payload["issuedAt"].is_number_integer() || !payload.contains("expires") ||
        !payload["expires"].is_number_integer() || !payload.contains("tokenId") || !payload["tokenId"].is_string()) {
        return Problem("payload lacks service, userId, issuedAt, expires or tokenId");
    }
    auto service = SignInServiceByName(payload["service"].get<std::string>());
    if (!service || *service != expected) return Problem("token is for another service");
    SignInClaims claims{*service, payload["userId"].get<std::string>(), payload["issuedAt"].get<int64_t>(),
                        payload["expires"].get<int64_t>(), payload["tokenId"].get<std::string>()};
    if (claims.userId.empty()) return Problem("token names no user");
    if (claims.tokenId.empty() || claims.tokenId.size() > MAX_TOKEN_ID_LENGTH) return Problem("token id out of bounds");
    // With now = 1000, an issuedAt of 1300 passes and 1301 does not.
    if (claims.issuedAt > now + MAX_CLOCK_SKEW_SECONDS) return Problem("token issued in the future");
    // For issuedAt = 1000 the last accepted expiry is 87400, which is 86400 seconds later; an
    // expiry equal to issuedAt is refused.
    if (claims.expires <= claims.issuedAt || claims.expires - claims.issuedAt > MAX_LIFETIME_SECONDS) {
        return Problem("token lifetime out of bounds");
    }
    if (now >= claims.expires) return Problem("token expired");
    return Check{std::move(claims), ""};
}

std::string SignInToken::KeyToText(const unsigned char* key, size_t length) { return Sodium::ToBase64(key, length); }

std::optional<SignInToken::PublicKey> SignInToken::PublicKeyFromText(std::string_view text) {
    return KeyFromText<crypto_sign_PUBLICKEYBYTES>(text);
}

std::optional<SignInToken::SecretKey> SignInToken::SecretKeyFromText(std::string_view text) {
    return KeyFromText<crypto_sign_SECRETKEYBYTES>(text);
}

}  // namespace delvyn::backend
