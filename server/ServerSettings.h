#pragma once
// The server's settings file (assets/server/settings.json): a new account's starting values, the
// request limits, the HTTP layer's threads, deadlines and connection caps, the rate limits, the
// longest sign-in token lifetime accepted, how far ahead a synced LastSync may be, and the public keys
// of the local stand-in sign-in services.
// Nothing in it is secret: only public keys are kept here.
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "HttpSettings.h"
#include "JsonLimits.h"
#include "RateLimiter.h"
#include "SignInService.h"
#include "SignInToken.h"

namespace delvyn::backend {

class ServerSettings {
public:
    // The limits of one route ("rateLimits": {"login" | "signIn" | "sync": {"perAccount": {"burst",
    // "perMinute"}, "perAddress": {...}}}). The game saves (and syncs) after every change, in bursts
    // of a few at the end of a run, so the account limits leave it ample room; the address limits
    // are wider still, for players who share an address. Every login counts as a login of its
    // address; one through a sign-in service also as a sign-in.
    struct RouteLimits {
        RateLimit perAccount;
        RateLimit perAddress;
    };

    // Throws std::runtime_error naming the file and the faulty key.
    static ServerSettings FromFile(const std::filesystem::path& file);
    static ServerSettings FromJson(const nlohmann::ordered_json& document, const std::string& source);

    // Player record fields a new account starts with (Level, WeaponID, ArmorID, Coins, Gems, ...);
    // PlayerID, CreationDate, LastSync and PlayerZones are set by the server itself.
    nlohmann::ordered_json newPlayer = nlohmann::ordered_json::object();
    JsonLimits limits;
    size_t maxSignInIdBytes = 256;
    double registrationBurst = 5;
    double registrationsPerMinute = 10;
    RouteLimits loginLimits{{10, 10}, {60, 60}};
    // Each sign-in issues a device credential; an account is signed in to on a new device rarely.
    RouteLimits signInLimits{{5, 2}, {20, 20}};
    RouteLimits syncLimits{{120, 240}, {600, 1200}};
    // The longest lifetime (expires - issuedAt) of a sign-in token the server accepts. Each token
    // is taken once; a short lifetime keeps the record of used tokens small.
    int64_t maxSignInTokenLifetimeSeconds = 600;
    // Credentials kept per account (one per device); the oldest is dropped beyond this.
    int credentialsPerAccount = 10;
    int leaderboardSize = 50;
    HttpSettings http;
    // How far a synced record's LastSync may lie ahead of the server's clock: room for devices whose
    // clocks run a little fast, while a record saved "next year" cannot win every later merge.
    double maxLastSyncAheadSeconds = 600;
    std::map<SignInService, SignInToken::PublicKey> signInKeys;
};

}  // namespace delvyn::backend
