// Sign-in tokens of the local stand-in services and their verifier.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Sodium.h"
#include "SignInToken.h"
#include "SignedTokenVerifier.h"
#include "support/StepClock.h"

namespace delvyn::backend {
namespace {

// The raw payloads in BadTokensAreRefused spell this time out as 1700000000, and 1700000600 for
// the expiry. Change them together, or those tokens would be refused for their times instead of
// the fault they are meant to show.
constexpr int64_t NOW = 1'700'000'000;

class SignInTokenTest : public ::testing::Test {
protected:
    // Gives no token ID, so Issue supplies one, a different one for each token.
    std::string Issue(SignInService service, const std::string& user, int64_t issuedAt, int64_t expires) {
        return SignInToken::Issue({service, user, issuedAt, expires}, keys.secretKey);
    }

    // The time is an argument, so a test can place itself exactly on either side of an expiry
    // without a clock.
    SignInToken::Check Verify(const std::string& token, SignInService expected = SignInService::Facebook,
                              int64_t now = NOW) {
        return SignInToken::Verify(token, expected, keys.publicKey, now);
    }

    // A token whose payload is `payload` verbatim, correctly signed.
    std::string SignedPayload(const std::string& payload) {
        // The signature covers the encoded text, not the raw payload. Since it is valid, a refusal
        // of such a token must come from what the payload says.
        std::string encoded = Sodium::ToBase64(reinterpret_cast<const unsigned char*>(payload.data()), payload.size());
        std::array<unsigned char, crypto_sign_BYTES> signature{};
        crypto_sign_detached(signature.data(), nullptr, reinterpret_cast<const unsigned char*>(encoded.data()),
                             encoded.size(), keys.secretKey.data());
        return encoded + "." + Sodium::ToBase64(signature.data(), signature.size());
    }

    SignInToken::KeyPair keys = SignInToken::NewKeyPair();
};

TEST_F(SignInTokenTest, AGoodTokenYieldsItsClaims) {
    std::string token = Issue(SignInService::Apple, "user-7", NOW - 10, NOW + 600);
    auto check = Verify(token, SignInService::Apple);
    ASSERT_TRUE(check.claims) << check.problem;
    EXPECT_EQ(check.claims->service, SignInService::Apple);
    EXPECT_EQ(check.claims->userId, "user-7");
    EXPECT_EQ(check.claims->issuedAt, NOW - 10);
    EXPECT_EQ(check.claims->expires, NOW + 600);

    // The documented layout: base64url(JSON payload) "." base64url(64-byte signature).
    size_t dot = token.find('.');
    auto payload = Sodium::FromBase64(token.substr(0, dot));
    ASSERT_TRUE(payload);
    auto json = nlohmann::json::parse(payload->begin(), payload->end());
    ASSERT_TRUE(json.contains("tokenId") && json["tokenId"].is_string());
    // The ID is checked by its decoded length because its value differs each time.
    EXPECT_EQ(Sodium::FromBase64(json["tokenId"].get<std::string>())->size(), SignInToken::TOKEN_ID_BYTES);
    EXPECT_EQ(check.claims->tokenId, json["tokenId"]);
    // Compares the whole object, so an extra or missing field fails as well. The token ID is
    // compared with itself, as its value can't be known in advance; the checks above cover it.
    EXPECT_EQ(json, (nlohmann::json{{"service", "apple"},
                                    {"userId", "user-7"},
                                    {"issuedAt", NOW - 10},
                                    {"expires", NOW + 600},
                                    {"tokenId", json["tokenId"]}}));
    EXPECT_NE(Verify(Issue(SignInService::Apple, "user-7", NOW - 10, NOW + 600), SignInService::Apple).claims->tokenId,
              check.claims->tokenId)
        << "two tokens with the same claims issued in the same second are told apart";
    // 64 bytes is the size of an Ed25519 signature.
    EXPECT_EQ(Sodium::FromBase64(token.substr(dot + 1))->size(), 64u);
}

TEST_F(SignInTokenTest, BadTokensAreRefused) {
    std::string good = Issue(SignInService::Facebook, "u", NOW, NOW + 600);
    std::string otherKey = SignInToken::Issue({SignInService::Facebook, "u", NOW, NOW + 600},
                                              SignInToken::NewKeyPair().secretKey);
    std::string flippedSignature = good;
    // In unpadded base64, the last character for 64 bytes carries only two bits of data. A and Q
    // differ in those bits and leave the unused ones zero, so the text still decodes and it is the
    // signature that is wrong.
    flippedSignature.back() = flippedSignature.back() == 'A' ? 'Q' : 'A';
    std::string otherPayload = Issue(SignInService::Facebook, "v", NOW, NOW + 600);
    // Both halves are genuine and made with the same key, but the signature belongs to the token
    // for user u and the payload to the one for v.
    std::string swapped = otherPayload.substr(0, otherPayload.find('.')) + good.substr(good.find('.'));

    // Most cases keep everything else valid, so that a single check has to catch them. The token
    // from the future, for instance, lives only 400 seconds, so its lifetime isn't the fault. The
    // expired one is checked at exactly NOW + 600, its expiry time.
    const std::pair<const char*, SignInToken::Check> refused[] = {
        {"signed with another key", Verify(otherKey)},
        {"signature changed", Verify(flippedSignature)},
        {"payload of another token", Verify(swapped)},
        {"for another service", Verify(good, SignInService::PlayGames)},
        {"expired", Verify(good, SignInService::Facebook, NOW + 600)},
        {"issued in the future", Verify(Issue(SignInService::Facebook, "u", NOW + 3600, NOW + 4000))},
        {"lifetime too long", Verify(Issue(SignInService::Facebook, "u", NOW, NOW + 2 * 24 * 3600))},
        {"expires before issued", Verify(Issue(SignInService::Facebook, "u", NOW, NOW - 1))},
        {"no user", Verify(Issue(SignInService::Facebook, "", NOW, NOW + 600))},
        {"no dot", Verify("abc")},
        {"two dots", Verify(good + ".x")},
        {"not base64", Verify("!!!." + good.substr(good.find('.') + 1))},
        {"empty", Verify("")},
        {"far too long", Verify(std::string(5000, 'a') + "." + good.substr(good.find('.') + 1))},
        {"payload not JSON", Verify(SignedPayload("not json"))},
        {"payload of wrong types", Verify(SignedPayload(R"({"service":"facebook","userId":7,"issuedAt":1,"expires":2})"))},
        {"unknown service",
         Verify(SignedPayload(
             R"({"service":"myspace","userId":"u","issuedAt":1700000000,"expires":1700000600,"tokenId":"t"})"))},
        {"no token id",
         Verify(SignedPayload(R"({"service":"facebook","userId":"u","issuedAt":1700000000,"expires":1700000600})"))},
        {"empty token id", Verify(SignedPayload(R"({"service":"facebook","userId":"u","issuedAt":1700000000,)"
                                                R"("expires":1700000600,"tokenId":""})"))},
        {"token id too long",
         Verify(SignInToken::Issue({SignInService::Facebook, "u", NOW, NOW + 600, std::string(65, 'a')}, keys.secretKey))},
    };
    // A refusal has to come with a reason: no claims, and a problem text that isn't empty.
    for (const auto& [what, check] : refused) {
        EXPECT_FALSE(check.claims) << what;
        EXPECT_FALSE(check.problem.empty()) << what;
    }
    // The counterpart of the expired case: one second before the expiry the token is accepted, so
    // the expiry time itself is the first moment of refusal.
    EXPECT_TRUE(Verify(good, SignInService::Facebook, NOW + 599).claims) << "good until its expiry";
}

TEST_F(SignInTokenTest, TheVerifierChecksTheUserAndReadsTimeFromItsClock) {
    delvyn::test::StepClock clock;  // universal time 1000 s after the epoch
    SignedTokenVerifier verifier(SignInService::Facebook, keys.publicKey, clock);
    // Issued at the clock's present time with a life of 60 seconds, so the token is valid until
    // the clock is moved.
    std::string token = Issue(SignInService::Facebook, "fb-1", 1000, 1060);
    auto good = verifier.Verify(token, "fb-1");
    EXPECT_TRUE(good.verified);
    // Verified a second time without the verifier, to learn the token ID that Issue chose. This
    // works because checking a token's signature and times doesn't use it up.
    auto claims = SignInToken::Verify(token, SignInService::Facebook, keys.publicKey, 1000).claims;
    ASSERT_TRUE(claims);
    EXPECT_EQ(good.tokenId, "facebook:" + claims->tokenId) << "the id the server marks used names the service";
    EXPECT_EQ(good.issuedAt, 1000);
    EXPECT_EQ(good.expires, 1060);
    // The signature and times are still good here; only the user differs from the one in the
    // token.
    EXPECT_FALSE(verifier.Verify(token, "fb-2").verified);
    // Brings the clock to 1060, exactly the expiry time. The verifier was made earlier, so it must
    // read the clock at each check and not once at construction.
    clock.Advance(60);
    auto expired = verifier.Verify(token, "fb-1");
    EXPECT_FALSE(expired.verified);
    EXPECT_EQ(expired.problem, "token expired");
}

TEST_F(SignInTokenTest, KeysRoundTripThroughText) {
    std::string text = SignInToken::KeyToText(keys.publicKey.data(), keys.publicKey.size());
    EXPECT_EQ(SignInToken::PublicKeyFromText(text), keys.publicKey);
    // With its first character gone, the text no longer stands for a key of the right length.
    EXPECT_FALSE(SignInToken::PublicKeyFromText(text.substr(1)));
    EXPECT_FALSE(SignInToken::PublicKeyFromText(""));
    std::string secret = SignInToken::KeyToText(keys.secretKey.data(), keys.secretKey.size());
    EXPECT_EQ(SignInToken::SecretKeyFromText(secret), keys.secretKey);
    // In libsodium an Ed25519 public key has 32 bytes and a secret key 64, so the length is enough
    // to tell them apart.
    EXPECT_FALSE(SignInToken::SecretKeyFromText(text)) << "a public key is not a secret key";
}

}  // namespace
}  // namespace delvyn::backend
