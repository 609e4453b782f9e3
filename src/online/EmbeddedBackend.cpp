/*
 * Runs the backend inside the game process, with one State holding its service or server, its
 * clock, log and data folder. Both start methods fill a fresh State and put it in place only once
 * the start has succeeded, so a start that returns false leaves an earlier backend as it was.
 * In-process requests go from the ScriptedHttp handler straight to the service; loopback requests
 * go through a server with its own threads. Stop ends the serving but keeps the State, whose
 * destructor removes a temporary folder.
 */
#include "online/EmbeddedBackend.h"

#include <sodium.h>

#include <cctype>
#include <exception>
#include <system_error>
#include <vector>

#include "common/DebugLog.h"
#include "platform/ShippedData.h"
#include "platform/headless/ScriptedHttp.h"
// The backend itself: the game links the reference server's library for its embedded default.
#include "AccountStoreFactory.h"
#include "BackendServer.h"
#include "ServerClock.h"
#include "SignedTokenVerifier.h"

namespace delvyn {

namespace fs = std::filesystem;

struct EmbeddedBackend::State {
    fs::path databaseFolder;
    bool temporaryFolder = false;
    backend::ServerClock serverClock;
    std::unique_ptr<backend::ServerLog> log;
    std::unique_ptr<backend::BackendService> service;
    // Loopback.
    std::unique_ptr<backend::BackendServer> server;
    std::string baseUrl;

    // Runs when the last reference goes, also after a failed start. The server is stopped and the
    // service released before the folder is removed, because they work on the accounts file in it.
    ~State() {
        if (server) server->Stop();
        service.reset();
        if (temporaryFolder) {
            std::error_code ignored;
            fs::remove_all(databaseFolder, ignored);
        }
    }
};

namespace {

// Server lines carry no bodies, credentials or tokens (the server's own rule); they go to the
// developer log.
backend::ServerLog::Sink DeveloperSink() {
    return [](const std::string& line) { DebugLog::Developer("backend: " + line); };
}

// An empty or unreadable key gives an empty map and does not fail the start; otherwise each
// sign-in service gets its own verifier with the same key.
backend::BackendService::Verifiers StandInVerifiers(const std::string& publicKeyText, const Clock& clock) {
    backend::BackendService::Verifiers verifiers;
    if (publicKeyText.empty()) return verifiers;
    std::optional<backend::SignInToken::PublicKey> key = backend::SignInToken::PublicKeyFromText(publicKeyText);
    if (!key) {
        AddToLog("THE STAND-IN SIGN-IN KEY IS NOT A PUBLIC KEY; SIGN-IN LOGINS ARE OFF");
        return verifiers;
    }
    for (backend::SignInService service : backend::ALL_SIGN_IN_SERVICES) {
        verifiers[service] = std::make_shared<backend::SignedTokenVerifier>(service, *key, clock);
    }
    return verifiers;
}

// A fresh owner-only folder under the system's temporary folder.
bool MakeTemporaryFolder(fs::path& folder, std::string& error) {
    // Must come before randombytes_random. A positive result means the library was already
    // initialised, so only negative values are failures.
    if (sodium_init() < 0) {
        error = "libsodium could not be initialised";
        return false;
    }
    std::error_code code;
    const fs::path base = fs::temp_directory_path(code);
    if (code) {
        error = "there is no temporary folder for the embedded backend";
        return false;
    }
    for (int attempt = 0; attempt < 8; ++attempt) {
        folder = base / ("delvyn-backend-" + std::to_string(randombytes_random()));
        // False for a name that already exists, so an existing folder is not taken over; another
        // random name is tried, up to eight in all.
        if (fs::create_directory(folder, code)) {
            fs::permissions(folder, fs::perms::owner_all, code);
            return true;
        }
    }
    error = "the embedded backend's temporary folder could not be created";
    return false;
}

std::map<std::string, std::string> LoweredHeaders(const backend::BackendResponse& answer) {
    std::map<std::string, std::string> headers;
    for (const auto& [name, value] : answer.headers) {
        std::string lowered = name;
        // tolower is undefined for most negative values, hence the unsigned char. Names that
        // differ only in case end up as one entry, with the value read last.
        for (char& c : lowered) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        headers[lowered] = value;
    }
    return headers;
}

}  // namespace

EmbeddedBackend::EmbeddedBackend() = default;

EmbeddedBackend::~EmbeddedBackend() = default;

fs::path EmbeddedBackend::DefaultAssetsFolder() { return ShippedData::Folder(); }

bool EmbeddedBackend::Running() const { return state && (state->service || (state->server && !state->baseUrl.empty())); }

std::string EmbeddedBackend::BaseUrl() const { return state ? state->baseUrl : std::string(); }

const fs::path& EmbeddedBackend::DatabaseFolder() const {
    // Gives the reference something to refer to before a start. Otherwise it points into the State
    // and is good only until that is replaced or this object is destroyed.
    static const fs::path none;
    return state ? state->databaseFolder : none;
}

// The State stays, so BaseUrl and DatabaseFolder still answer and a temporary folder remains until
// the State is released. In-process handlers find no service from now on and report a network
// failure.
void EmbeddedBackend::Stop() {
    if (!state) return;
    if (state->server) state->server->Stop();
    state->service.reset();
}

bool EmbeddedBackend::StartInProcess(ScriptedHttp& http, const Clock& clock, const Options& options, std::string& error) {
    auto fresh = std::make_shared<State>();
    fresh->databaseFolder = options.dataFolder;
    if (fresh->databaseFolder.empty()) {
        if (!MakeTemporaryFolder(fresh->databaseFolder, error)) return false;
        // Set as soon as the folder exists, so that a later failure return removes it through
        // State's destructor.
        fresh->temporaryFolder = true;
    }
    try {
        fresh->log = std::make_unique<backend::ServerLog>(DeveloperSink(), false);
        auto settings = backend::ServerSettings::FromFile(options.assetsFolder / "server" / "settings.json");
        auto content = backend::ContentDocument::FromFile(options.assetsFolder / "content" / "content.json");
        auto store = backend::AccountStoreFactory::Open(
            "sqlite:" + (fresh->databaseFolder / backend::BackendServer::DATABASE_FILE).string());
        fresh->service = std::make_unique<backend::BackendService>(std::move(settings), std::move(content),
                                                                   std::move(store),
                                                                   StandInVerifiers(options.signInPublicKey, clock), clock,
                                                                   *fresh->log);
    } catch (const std::exception& failure) {
        error = std::string("the embedded backend could not start: ") + failure.what();
        return false;
    }
    fresh->baseUrl = IN_PROCESS_URL;
    state = std::move(fresh);
    AttachInProcess(http);
    return true;
}

bool EmbeddedBackend::AttachInProcess(ScriptedHttp& http) {
    if (!state || !state->service) return false;
    // Clients may outlive the backend (and the other way round): the handler holds it weakly.
    std::weak_ptr<State> weak = state;
    http.SetHandler([weak](const HttpRequest& request) -> std::optional<HttpResponse> {
        const std::string base = IN_PROCESS_URL;
        if (request.url.rfind(base, 0) != 0) return std::nullopt;
        // The lock also keeps the State alive until the answer is built, even if the backend's
        // owner drops it meanwhile.
        std::shared_ptr<State> live = weak.lock();
        if (!live || !live->service) return ScriptedHttp::NetworkFailure("The embedded backend is stopped");
        backend::BackendRequest routed;
        routed.method = request.method == HttpMethod::Post ? "POST" : "GET";
        // The base ends in a slash, so the routed path has no leading one: the base followed by
        // a/b is routed as a/b.
        routed.path = request.url.substr(base.size());
        routed.body = request.body;
        if (request.headerName == "Authorization") routed.authorization = request.headerValue;
        routed.remoteAddress = "127.0.0.1";
        backend::BackendResponse answer = live->service->Handle(routed);
        return ScriptedHttp::Answer(answer.status, std::move(answer.body), LoweredHeaders(answer));
    });
    return true;
}

bool EmbeddedBackend::StartLoopback(const Options& options, std::string& error) {
    auto fresh = std::make_shared<State>();
    fresh->databaseFolder = options.dataFolder;
    if (fresh->databaseFolder.empty()) {
        if (!MakeTemporaryFolder(fresh->databaseFolder, error)) return false;
        fresh->temporaryFolder = true;
    }
    backend::BackendServerOptions serverOptions;
    serverOptions.host = "127.0.0.1";
    // Port 0 lets the system pick a free port, so the base URL is read only after Start.
    serverOptions.port = 0;
    serverOptions.dataFolder = fresh->databaseFolder;
    serverOptions.contentFile = options.assetsFolder / "content" / "content.json";
    serverOptions.settingsFile = options.assetsFolder / "server" / "settings.json";
    // The server's threads read this clock: the wall clock, never the game's.
    serverOptions.clock = &fresh->serverClock;
    // The clock's address stays valid when `fresh` is moved into `state`: only the pointer moves,
    // not the State.
    serverOptions.verifiers = StandInVerifiers(options.signInPublicKey, fresh->serverClock);
    serverOptions.logSink = DeveloperSink();
    serverOptions.logRequests = false;
    serverOptions.ioThreads = options.ioThreads;
    serverOptions.workerThreads = options.workerThreads;
    fresh->server = std::make_unique<backend::BackendServer>(std::move(serverOptions));
    try {
        fresh->server->Start();
    } catch (const std::exception& failure) {
        error = std::string("the embedded backend could not start: ") + failure.what();
        return false;
    }
    fresh->baseUrl = fresh->server->BaseUrl();
    state = std::move(fresh);
    return true;
}

}  // namespace delvyn
