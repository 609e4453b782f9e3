#pragma once
// A BackendService called directly (no HTTP), for tests that pick each request's client address or
// open several services on one database: fixture content and settings (changed by the test before
// the service is made), a shared manual clock, and stand-in verifiers for Facebook and Apple.
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "AccountStoreFactory.h"
#include "BackendService.h"
#include "Credential.h"
#include "SignInToken.h"
#include "SignedTokenVerifier.h"
#include "server/support/TestServer.h"
#include "support/StepClock.h"

namespace delvyn::backend::test {

inline ServerSettings FixtureSettings() { return ServerSettings::FromFile(FixturePath("settings.json")); }

class TestService {
public:
    static constexpr const char* ADDRESS = "198.51.100.7";

    struct Player {  // NOLINT(bugprone-exception-escape): its implicit moves move a JSON value, which does not throw
        int id = 0;
        std::string credential;
        nlohmann::json record;
    };

    TestService(const std::string& databaseUrl, ServerSettings settings, const SignInToken::KeyPair& signInKeys,
                const delvyn::test::StepClock& time)
        : keys(signInKeys), clock(time), log([](const std::string&) {}, false) {
        BackendService::Verifiers verifiers{
            {SignInService::Facebook,
             std::make_shared<SignedTokenVerifier>(SignInService::Facebook, keys.publicKey, clock)},
            {SignInService::Apple, std::make_shared<SignedTokenVerifier>(SignInService::Apple, keys.publicKey, clock)}};
        service = std::make_unique<BackendService>(std::move(settings),
                                                   ContentDocument::FromFile(FixturePath("content.json")),
                                                   AccountStoreFactory::Open(databaseUrl), std::move(verifiers), clock,
                                                   log);
    }

    BackendResponse Post(const std::string& path, const std::string& body, const std::string& authorization = "",
                         const std::string& address = ADDRESS) {
        return service->Handle(BackendRequest{"POST", path, body, authorization, address});
    }

    Player Register(const std::string& address = ADDRESS) {
        BackendResponse answer = Post("players/register", TestServer::Envelope(nlohmann::json::object()), "", address);
        Player player;
        if (answer.status != 200) return player;
        player.record = nlohmann::json::parse(answer.body);
        player.id = player.record["PlayerID"].get<int>();
        player.credential = *answer.Header(Credential::CREDENTIAL_HEADER);
        return player;
    }

    // A sync of the player's record with `changes`, and the sign-in proofs beside it when given.
    BackendResponse Sync(const Player& player, const nlohmann::json& changes, const nlohmann::json& linkProofs = nullptr,
                         const std::string& address = ADDRESS) {
        nlohmann::json record = player.record;
        record.update(changes);
        nlohmann::json body{{"player", record}};
        if (!linkProofs.is_null()) body["linkProofs"] = linkProofs;
        return Post("players/sync", body.dump(), TestServer::Bearer(player.credential), address);
    }

    BackendResponse LoginByID(const Player& player, const std::string& address = ADDRESS) {
        return Post("players/login", TestServer::Envelope({{"PlayerID", player.id}}),
                    TestServer::Bearer(player.credential), address);
    }

    BackendResponse FacebookLogin(const std::string& fbid, const std::string& token,
                                  const std::string& address = ADDRESS) {
        return Post("players/login", TestServer::Envelope({{"FBID", fbid}}), TestServer::Bearer(token), address);
    }

    // A stand-in token issued now (the clock's time) for `lifetime` seconds.
    std::string Token(SignInService service, const std::string& userID, int64_t lifetime = 600) const {
        int64_t now = UnixSeconds(clock);
        return SignInToken::Issue({service, userID, now, now + lifetime, ""}, keys.secretKey);
    }

private:
    SignInToken::KeyPair keys;
    const delvyn::test::StepClock& clock;
    ServerLog log;
    std::unique_ptr<BackendService> service;
};

}  // namespace delvyn::backend::test
