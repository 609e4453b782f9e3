#pragma once
// Checks a sign-in service's proof that its user `userId` has just signed in. One verifier per
// service: the local stand-ins' signed tokens (SignedTokenVerifier), or a real provider's check
// (Facebook's token inspection, Apple's identity token, Play Games' auth code) behind the same call.
// Verifiers are called from several server threads at once.
//
// A verified proof names itself (`tokenId`, unique per proof) and its lifetime, so that the server
// takes each proof once and only while it is short-lived; the verifier itself keeps no state.
#include <cstdint>
#include <string>
#include <string_view>

namespace delvyn::backend {

class SignInVerifier {
public:
    struct Result {
        bool verified = false;
        std::string problem;   // for the server log; never the proof itself
        std::string tokenId;   // with `verified`: what tells this proof from every other one
        int64_t issuedAt = 0;  // Unix seconds
        int64_t expires = 0;   // Unix seconds; the proof is good until then
    };

    virtual ~SignInVerifier() = default;
    virtual Result Verify(std::string_view proof, std::string_view userId) const = 0;
};

}  // namespace delvyn::backend
