#pragma once
// The verifier for the game's local stand-in sign-in services: the proof is a SignInToken signed with
// the stand-in's secret key; the server holds only the public key (from its settings).
#include "SignInToken.h"
#include "SignInVerifier.h"
#include "platform/Clock.h"

namespace delvyn::backend {

class SignedTokenVerifier : public SignInVerifier {
public:
    // `clock` must outlive the verifier.
    SignedTokenVerifier(SignInService checked, SignInToken::PublicKey key, const Clock& time)
        : service(checked), publicKey(key), clock(time) {}

    Result Verify(std::string_view proof, std::string_view userId) const override;

private:
    SignInService service;
    SignInToken::PublicKey publicKey;
    const Clock& clock;
};

}  // namespace delvyn::backend
