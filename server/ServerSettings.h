#pragma once
// The server's settings file (assets/server/settings.json): a new account's starting values, the
// request limits, the registration rate, how far ahead a synced LastSync may be, and the public
// keys of the local stand-in sign-in services.
// Nothing in it is secret: only public keys are kept here.
#include <filesystem>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "JsonLimits.h"
#include "SignInService.h"
#include "SignInToken.h"

namespace delvyn::backend {

class ServerSettings {
public:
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
    // Credentials kept per account (one per device); the oldest is dropped beyond this.
    int credentialsPerAccount = 10;
    int leaderboardSize = 50;
    // How far a synced record's LastSync may lie ahead of the server's clock: room for devices whose
    // clocks run a little fast, while a record saved "next year" cannot win every later merge.
    double maxLastSyncAheadSeconds = 600;
    int httpThreads = 64;
    std::map<SignInService, SignInToken::PublicKey> signInKeys;
};

}  // namespace delvyn::backend
