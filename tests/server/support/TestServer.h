#pragma once
// A BackendServer on a loopback port for one test: fixture content and settings, a manual clock
// starting on 2025-01-01, stand-in sign-in verifiers for Facebook and Apple (none for Google Play
// Games), and the log kept in memory. Requests go over real HTTP.
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "BackendServer.h"
#include "Credential.h"
#include "SignInToken.h"
#include "SignedTokenVerifier.h"
#include "support/StepClock.h"

namespace delvyn::backend::test {

inline std::string FixturePath(const std::string& name) {
    return std::string(DELVYN_SOURCE_DIR) + "/tests/server/fixtures/" + name;
}

// StepClock's universal time in Unix seconds, for sign-in token times.
inline int64_t UnixSeconds(const Clock& clock) {
    return std::chrono::duration_cast<std::chrono::seconds>(clock.UtcNow().time_since_epoch()).count();
}

// The server tests' manual clock. It starts on 2025-01-01, after every LastSync the tests post: a
// device's saves lie before the server's now, and the server refuses one too far ahead of it.
class ServerTestClock : public delvyn::test::StepClock {
public:
    static constexpr double START_SECONDS = 1'735'689'600;  // 2025-01-01T00:00:00Z

    ServerTestClock() { Advance(START_SECONDS - RealtimeSeconds()); }
};

class TestServer {
public:
    struct Answer {
        int status = 0;
        std::string body;
        std::string credential;  // the Delvyn-Credential header, when sent
        nlohmann::json Json() const { return nlohmann::json::parse(body); }
    };

    explicit TestServer(const std::string& databaseUrl,
                        const std::filesystem::path& settingsFile = FixturePath("settings.json"))
        : keys(SignInToken::NewKeyPair()) {
        BackendServerOptions options;
        options.database = databaseUrl;
        options.contentFile = FixturePath("content.json");
        options.settingsFile = settingsFile;
        options.clock = &clock;
        options.verifiers = BackendService::Verifiers{
            {SignInService::Facebook,
             std::make_shared<SignedTokenVerifier>(SignInService::Facebook, keys.publicKey, clock)},
            {SignInService::Apple, std::make_shared<SignedTokenVerifier>(SignInService::Apple, keys.publicKey, clock)}};
        options.logSink = [this](const std::string& line) {
            std::lock_guard lock(logMutex);
            logLines.push_back(line);
        };
        server = std::make_unique<BackendServer>(std::move(options));
        server->Start();
        client = std::make_unique<httplib::Client>("127.0.0.1", server->Port());
    }

    Answer Post(const std::string& path, const std::string& body, const std::string& authorization = "",
                const std::string& contentType = "application/json", httplib::Headers headers = {}) {
        if (!authorization.empty()) headers.emplace("Authorization", authorization);
        auto result = client->Post(("/" + path).c_str(), headers, body, contentType.c_str());
        if (!result) return Answer{};
        return Answer{result->status, result->body, result->get_header_value(Credential::CREDENTIAL_HEADER)};
    }

    Answer Get(const std::string& path) {
        auto result = client->Get(("/" + path).c_str());
        if (!result) return Answer{};
        return Answer{result->status, result->body, ""};
    }

    static std::string Bearer(const std::string& token) { return "Bearer " + token; }
    static std::string Envelope(const nlohmann::json& player) { return nlohmann::json{{"player", player}}.dump(); }

    // Registers a player from an empty record.
    Answer Register() { return Post("players/register", Envelope(nlohmann::json::object())); }

    Answer Sync(const nlohmann::json& player, const std::string& credential) {
        return Post("players/sync", Envelope(player), Bearer(credential));
    }

    // A sync that links sign-in ids, with {"facebook": proof, ...} beside the record.
    Answer Sync(const nlohmann::json& player, const std::string& credential, const nlohmann::json& linkProofs) {
        return Post("players/sync", nlohmann::json{{"player", player}, {"linkProofs", linkProofs}}.dump(),
                    Bearer(credential));
    }

    Answer Leaderboard(int playerID) {
        return Post("players/highscore/leaderboard", nlohmann::json{{"playerID", playerID}}.dump());
    }

    std::string IssueToken(SignInService service, const std::string& userID, int64_t lifetime = 600) {
        int64_t now = UnixSeconds(clock);
        return SignInToken::Issue({service, userID, now, now + lifetime}, keys.secretKey);
    }

    // The server's threads write to the log until the server stops, so it stops before the log goes.
    ~TestServer() {
        client.reset();
        server.reset();
    }

    std::vector<std::string> Log() {
        std::lock_guard lock(logMutex);
        return logLines;
    }

    ServerTestClock clock;
    SignInToken::KeyPair keys;
    std::unique_ptr<BackendServer> server;
    std::unique_ptr<httplib::Client> client;

private:
    std::mutex logMutex;
    std::vector<std::string> logLines;
};

}  // namespace delvyn::backend::test
