#include "ServerSettings.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "PlayerRecordValidator.h"
#include "RequestError.h"

namespace delvyn::backend {
namespace {

class SettingsReader {
public:
    SettingsReader(const nlohmann::ordered_json& settings, std::string origin)
        : object(settings), source(std::move(origin)) {}

    template <typename T>
    void Number(const char* key, T& out, double min, double max) const {
        if (!object.contains(key)) return;
        const auto& value = object[key];
        if (!value.is_number() || value.get<double>() < min || value.get<double>() > max) {
            Fail(std::string(key) + " must be a number from " + Text(min) + " to " + Text(max));
        }
        out = value.get<T>();
    }

    [[noreturn]] void Fail(const std::string& what) const { throw std::runtime_error(source + ": " + what); }

    const nlohmann::ordered_json& object;
    std::string source;

private:
    static std::string Text(double value) {
        std::ostringstream text;
        text << value;
        return text.str();
    }
};

void ReadNewPlayer(const SettingsReader& reader, ServerSettings& settings) {
    if (!reader.object.contains("newPlayer") || !reader.object["newPlayer"].is_object()) {
        reader.Fail("newPlayer must be an object of the player record fields a new account starts with");
    }
    settings.newPlayer = reader.object["newPlayer"];
    for (const char* key : {"Level", "WeaponID", "ArmorID"}) {
        const auto& value = settings.newPlayer[key];
        if (!value.is_number_integer() || value.get<int64_t>() < 1) {
            reader.Fail(std::string("newPlayer.") + key + " must be a whole number of at least 1");
        }
    }
    for (const char* key : {"PlayerID", "PlayerZones", "LastSync", "CreationDate"}) {
        if (settings.newPlayer.contains(key)) {
            reader.Fail(std::string("newPlayer.") + key + " is set by the server and cannot be configured");
        }
    }
    try {
        PlayerRecordValidator::CheckShape(settings.newPlayer, PlayerRecordValidator::Origin::Save);
    } catch (const RequestError& refusal) {
        reader.Fail(std::string("newPlayer: ") + refusal.what());
    }
}

void ReadLimits(const SettingsReader& parent, ServerSettings& settings) {
    if (!parent.object.contains("limits")) return;
    SettingsReader reader(parent.object["limits"], parent.source + ": limits");
    if (!reader.object.is_object()) parent.Fail("limits must be an object");
    reader.Number("maxBodyBytes", settings.limits.maxBodyBytes, 1024, 64.0 * 1024 * 1024);
    reader.Number("maxJsonDepth", settings.limits.maxDepth, 4, 256);
    reader.Number("maxStringBytes", settings.limits.maxStringBytes, 64, 64.0 * 1024 * 1024);
    reader.Number("maxSignInIdBytes", settings.maxSignInIdBytes, 16, 4096);
}

void ReadHttp(const SettingsReader& parent, ServerSettings& settings) {
    if (!parent.object.contains("http")) return;
    SettingsReader reader(parent.object["http"], parent.source + ": http");
    if (!reader.object.is_object()) parent.Fail("http must be an object");
    HttpSettings& http = settings.http;
    reader.Number("ioThreads", http.ioThreads, 1, 256);
    reader.Number("workerThreads", http.workerThreads, 1, 1024);
    reader.Number("headerTimeoutSeconds", http.headerTimeoutSeconds, 0.001, 3600);
    reader.Number("bodyTimeoutSeconds", http.bodyTimeoutSeconds, 0.001, 3600);
    reader.Number("writeTimeoutSeconds", http.writeTimeoutSeconds, 0.001, 3600);
    reader.Number("idleTimeoutSeconds", http.idleTimeoutSeconds, 0.001, 86400);
    reader.Number("requestsPerConnection", http.requestsPerConnection, 1, 1e9);
    reader.Number("connectionsPerAddress", http.connectionsPerAddress, 1, 1e6);
    reader.Number("maxConnections", http.maxConnections, 1, 1e6);
    reader.Number("maxHeaderBytes", http.maxHeaderBytes, 1024, 1024.0 * 1024);
    if (reader.object.contains("trustedProxies")) {
        const auto& proxies = reader.object["trustedProxies"];
        if (!proxies.is_array()) reader.Fail("trustedProxies must be a list of addresses");
        for (const auto& proxy : proxies) {
            if (!proxy.is_string() || proxy.get_ref<const std::string&>().empty()) {
                reader.Fail("trustedProxies must hold addresses as texts, e.g. \"127.0.0.1\"");
            }
            http.trustedProxies.push_back(proxy.get<std::string>());
        }
    }
}

void ReadSignInKeys(const SettingsReader& reader, ServerSettings& settings) {
    if (!reader.object.contains("signInPublicKeys")) return;
    const auto& keys = reader.object["signInPublicKeys"];
    if (!keys.is_object()) reader.Fail("signInPublicKeys must be an object of service name to public key");
    for (const auto& item : keys.items()) {
        auto service = SignInServiceByName(item.key());
        if (!service) reader.Fail("signInPublicKeys names an unknown service " + item.key());
        if (!item.value().is_string()) reader.Fail("signInPublicKeys." + item.key() + " must be a text");
        const std::string& text = item.value().get_ref<const std::string&>();
        if (text.empty()) continue;  // the service's logins are refused
        auto key = SignInToken::PublicKeyFromText(text);
        if (!key) reader.Fail("signInPublicKeys." + item.key() + " is not an Ed25519 public key in base64url");
        settings.signInKeys[*service] = *key;
    }
}

void ReadRateLimit(const SettingsReader& parent, const char* key, RateLimit& limit) {
    if (!parent.object.contains(key)) return;
    SettingsReader reader(parent.object[key], parent.source + "." + key);
    if (!reader.object.is_object()) parent.Fail(std::string(key) + " must be an object of burst and perMinute");
    reader.Number("burst", limit.burst, 1, 1e9);
    reader.Number("perMinute", limit.perMinute, 0, 1e9);
}

void ReadRateLimits(const SettingsReader& parent, ServerSettings& settings) {
    if (!parent.object.contains("rateLimits")) return;
    SettingsReader reader(parent.object["rateLimits"], parent.source + ": rateLimits");
    if (!reader.object.is_object()) parent.Fail("rateLimits must be an object of login, signIn and sync");
    const std::pair<const char*, ServerSettings::RouteLimits*> routes[] = {{"login", &settings.loginLimits},
                                                                           {"signIn", &settings.signInLimits},
                                                                           {"sync", &settings.syncLimits}};
    for (const auto& item : reader.object.items()) {
        auto known = std::find_if(std::begin(routes), std::end(routes),
                                  [&](const auto& route) { return item.key() == route.first; });
        if (known == std::end(routes)) reader.Fail("names an unknown route " + item.key() + " (login, signIn, sync)");
    }
    for (const auto& [name, limits] : routes) {
        if (!reader.object.contains(name)) continue;
        SettingsReader route(reader.object[name], reader.source + "." + name);
        if (!route.object.is_object()) reader.Fail(std::string(name) + " must be an object of perAccount and perAddress");
        ReadRateLimit(route, "perAccount", limits->perAccount);
        ReadRateLimit(route, "perAddress", limits->perAddress);
    }
}

}  // namespace

ServerSettings ServerSettings::FromJson(const nlohmann::ordered_json& document, const std::string& source) {
    SettingsReader reader(document, source);
    if (!document.is_object()) reader.Fail("the settings must be a JSON object");
    ServerSettings settings;
    ReadNewPlayer(reader, settings);
    ReadLimits(reader, settings);
    if (document.contains("registration")) {
        SettingsReader registration(document["registration"], source + ": registration");
        if (!registration.object.is_object()) reader.Fail("registration must be an object");
        registration.Number("burst", settings.registrationBurst, 1, 1e9);
        registration.Number("perMinute", settings.registrationsPerMinute, 0, 1e9);
    }
    ReadRateLimits(reader, settings);
    reader.Number("maxSignInTokenLifetimeSeconds", settings.maxSignInTokenLifetimeSeconds, 10,
                  static_cast<double>(SignInToken::MAX_LIFETIME_SECONDS));
    reader.Number("credentialsPerAccount", settings.credentialsPerAccount, 1, 1000);
    reader.Number("leaderboardSize", settings.leaderboardSize, 1, 1000);
    ReadHttp(reader, settings);
    reader.Number("maxLastSyncAheadSeconds", settings.maxLastSyncAheadSeconds, 0, 366.0 * 24 * 3600);
    ReadSignInKeys(reader, settings);
    return settings;
}

ServerSettings ServerSettings::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the settings file " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    auto document = nlohmann::ordered_json::parse(text.str(), nullptr, false);
    if (document.is_discarded()) throw std::runtime_error(file.string() + ": not valid JSON");
    return FromJson(document, file.string());
}

}  // namespace delvyn::backend
