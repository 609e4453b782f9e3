/*
 * Turns a sign-in proof into a Result: SignInToken::Verify checks it against the configured
 * service, key and clock time, then the user is compared.
 */
#include "SignedTokenVerifier.h"

#include <chrono>

namespace delvyn::backend {

SignInVerifier::Result SignedTokenVerifier::Verify(std::string_view proof, std::string_view userId) const {
    int64_t now = std::chrono::duration_cast<std::chrono::seconds>(clock.UtcNow().time_since_epoch()).count();
    SignInToken::Check check = SignInToken::Verify(proof, service, publicKey, now);
    if (!check.claims) return {false, check.problem};
    if (check.claims->userId != userId) return {false, "token is for another user"};
    // The service name in front keeps equal token ids of two services distinct.
    return {true, "", std::string(SignInServiceName(service)) + ":" + check.claims->tokenId, check.claims->issuedAt,
            check.claims->expires};
}

}  // namespace delvyn::backend
