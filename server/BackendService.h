#pragma once
// The backend's routes, independent of HTTP: "assets" (GET), "players/login", "players/register",
// "players/sync" and "players/highscore/leaderboard" (POST). BackendServer carries them over HTTP;
// the game can also call Handle directly in-process. Safe to call from many threads at once.
//
// Credentials: registration answers with a new credential in the Delvyn-Credential header; logins
// and syncs by PlayerID send it back as "Authorization: Bearer <credential>". A login through a
// sign-in service sends that service's proof the same way ("Authorization: Bearer <proof>") and,
// when it finds the account, is answered with a new credential for the device in the same header.
// A sign-in proof is taken once: a replayed one is refused, also by another server process on the
// same database. Refusals are status 400 (429 with Retry-After over a rate limit, 500 for a server
// fault) with one plain sentence as the body, and store nothing.
#include <array>
#include <map>
#include <memory>

#include "AccountStore.h"
#include "BackendRequest.h"
#include "BackendResponse.h"
#include "ContentDocument.h"
#include "JsonBodyParser.h"
#include "PlayerRecord.h"
#include "PlayerRecordValidator.h"
#include "RequestLimits.h"
#include "ServerLog.h"
#include "ServerSettings.h"
#include "SignInVerifier.h"
#include "platform/Clock.h"

namespace delvyn::backend {

class BackendService {
public:
    using Verifiers = std::map<SignInService, std::shared_ptr<const SignInVerifier>>;

    // `clock` and `log` must outlive the service. A service without a verifier refuses its logins.
    BackendService(ServerSettings settings, ContentDocument content, std::unique_ptr<AccountStore> store,
                   Verifiers verifiers, const Clock& clock, ServerLog& log);

    BackendResponse Handle(const BackendRequest& request);

    AccountStore& Store() { return *store; }
    const ContentDocument& Content() const { return content; }

private:
    BackendResponse Route(const BackendRequest& request, int32_t& player);
    BackendResponse Assets() const;
    BackendResponse Login(const BackendRequest& request, int32_t& player);
    BackendResponse LoginByID(const BackendRequest& request, int32_t playerID);
    BackendResponse LoginBySignIn(const BackendRequest& request, const PlayerRecord& posted, int32_t& player);
    BackendResponse Register(const BackendRequest& request, int32_t& player);
    BackendResponse Sync(const BackendRequest& request, int32_t& player);
    BackendResponse Leaderboard(const BackendRequest& request, int32_t& player);

    // The "player" record of a request body: whole (to be changed), or as posted (read-only).
    PlayerRecord WholePostedPlayer(const BackendRequest& request) const;
    PlayerRecord PostedPlayer(const BackendRequest& request) const;
    // Per service: whether the sync's "linkProofs" prove the player owns the id its record holds.
    std::array<bool, ALL_SIGN_IN_SERVICES.size()> ProvenLinks(const std::map<std::string, std::string>& proofs,
                                                              const AccountRecord& account);
    // The account the request's credential belongs to; refuses when it is not `playerID`.
    void RequireCredentialOf(const BackendRequest& request, int32_t playerID);
    AccountRecord NewAccount(const PlayerRecord& posted, int32_t playerID) const;
    // A verified proof as good once: short-lived enough, and marked used in the store; the result
    // says why not otherwise.
    SignInVerifier::Result TakeOnce(SignInVerifier::Result check);

    ServerSettings settings;
    ContentDocument content;
    std::unique_ptr<AccountStore> store;
    Verifiers verifiers;
    const Clock& clock;
    ServerLog& log;
    JsonBodyParser parser;
    RequestLimits limits;
    PlayerRecordValidator validator;
};

}  // namespace delvyn::backend
