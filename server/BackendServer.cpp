/*
 * Assembles a running server from its options, settings file and content file, and takes it down
 * again. Start builds the log, the service with its store, and then the HTTP listener, because the
 * later parts use the earlier ones; Stop goes the other way. A request meets OperatorAnswer first,
 * and what that leaves unanswered goes to the blocking route, which runs Readiness or
 * BackendService::Handle. The `http` pointer doubles as the running flag, set only once the port
 * is bound.
 */
#include "BackendServer.h"

#include <stdexcept>

#include "AccountStoreFactory.h"
#include "LogLine.h"
#include "ServerClock.h"
#include "SignedTokenVerifier.h"
#include "TimedAccountStore.h"

namespace delvyn::backend {
namespace {

constexpr const char* TEXT = "text/plain; charset=utf-8";
constexpr const char* PROMETHEUS_TEXT = "text/plain; version=0.0.4; charset=utf-8";

// A service without a key in the settings gets no entry here, and BackendService then refuses its
// sign-ins.
BackendService::Verifiers VerifiersFromSettings(const ServerSettings& settings, const Clock& clock) {
    BackendService::Verifiers verifiers;
    for (const auto& [service, key] : settings.signInKeys) {
        verifiers[service] = std::make_shared<SignedTokenVerifier>(service, key, clock);
    }
    return verifiers;
}

bool IsOperatorRoute(const std::string& path) { return path == "healthz" || path == "readyz" || path == "metrics"; }

}  // namespace

BackendServer::BackendServer(BackendServerOptions optionsIn) : options(std::move(optionsIn)) {}

BackendServer::~BackendServer() { Stop(); }

// An explicit database wins over the folder. With only the folder "/srv/data" the result is
// "sqlite:/srv/data/accounts.sqlite".
std::string BackendServer::DatabaseUrl() const {
    if (!options.database.empty()) return options.database;
    if (options.dataFolder.empty()) throw std::runtime_error("no database and no data folder given");
    return "sqlite:" + (options.dataFolder / DATABASE_FILE).string();
}

// An empty result means "not answered here" and passes the request to the blocking route. The
// method is checked before the path is told apart, so a POST to "readyz" gets its 405 here and
// never reaches the database.
std::optional<BackendResponse> BackendServer::OperatorAnswer(const BackendRequest& request) const {
    if (!IsOperatorRoute(request.path)) return std::nullopt;
    if (request.method != "GET") return BackendResponse{405, "Use GET for " + request.path + ".", TEXT, {}};
    if (request.path == "healthz") return BackendResponse{200, "ok\n", TEXT, {}};
    if (request.path == "metrics") return BackendResponse{200, metrics.Text(), PROMETHEUS_TEXT, {}};
    return std::nullopt;  // readiness asks the database, off the I/O threads
}

// The reason for a failure goes to the log only; the caller sees a fixed sentence.
BackendResponse BackendServer::Readiness() {
    try {
        // A read of an id no account has: one round trip to the database.
        service->Store().FindByID(0);
        return BackendResponse{200, "ready\n", TEXT, {}};
    } catch (const std::exception& failure) {
        log->Error(LogLine().Add("event", "not_ready").Add("error", failure.what()).Text());
        return BackendResponse{503, "The database cannot be reached.\n", TEXT, {}};
    }
}

// Both handlers capture `this`, and the blocking one uses `service`, so the service has to outlive
// the HttpServer that runs them.
HttpRoutes BackendServer::Routes() {
    HttpRoutes routes;
    routes.immediate = [this](const BackendRequest& request) { return OperatorAnswer(request); };
    routes.blocking = [this](const BackendRequest& request) {
        if (request.path == "readyz") return Readiness();
        return service->Handle(request);
    };
    return routes;
}

void BackendServer::Start() {
    if (http) throw std::runtime_error("the server is already running");
    const Clock* clock = options.clock;
    if (!clock) {
        // Held in a member because the service keeps a reference to the clock after Start returns.
        ownClock = std::make_unique<ServerClock>();
        clock = ownClock.get();
    }
    log = std::make_unique<ServerLog>(options.logSink, options.logRequests);
    ServerSettings settings = ServerSettings::FromFile(options.settingsFile);
    ContentDocument content = ContentDocument::FromFile(options.contentFile);
    // Given verifiers replace the whole map and are not merged with the settings' keys.
    auto verifiers = options.verifiers ? *options.verifiers : VerifiersFromSettings(settings, *clock);
    HttpSettings httpSettings = settings.http;
    if (options.ioThreads) httpSettings.ioThreads = *options.ioThreads;
    if (options.workerThreads) httpSettings.workerThreads = *options.workerThreads;
    // Checked after the overrides, so a count of 0 is caught whether it came from the file or the
    // options.
    if (httpSettings.ioThreads < 1 || httpSettings.workerThreads < 1) {
        throw std::runtime_error("the server needs at least one I/O thread and one worker thread");
    }
    // Both values are read now because settings and content are moved into the service below.
    size_t maxBody = settings.limits.maxBodyBytes;
    std::string version = content.Version();
    auto store = std::make_unique<TimedAccountStore>(AccountStoreFactory::Open(DatabaseUrl()), metrics);
    service = std::make_unique<BackendService>(std::move(settings), std::move(content), std::move(store),
                                               std::move(verifiers), *clock, *log);
    auto server = std::make_unique<HttpServer>(httpSettings, maxBody, Routes(), *log, metrics);
    try {
        // With port 0 in the options this is the port actually bound, which BaseUrl then needs.
        port = server->Listen(options.host, options.port);
    } catch (...) {
        // `http` is still null here, so a later Stop would return early and leave the service and
        // its open store in place.
        service.reset();
        throw;
    }
    http = std::move(server);
    log->Info(LogLine()
                  .Add("event", "listening")
                  .Add("url", BaseUrl())
                  .Add("content_version", version.empty() ? "unknown" : version)
                  .Text());
}

// The HTTP side ends first because requests in progress still use the service. A second call, such
// as the destructor's after an explicit Stop, does nothing.
void BackendServer::Stop() {
    if (!http) return;
    http->Stop();
    http.reset();
    service.reset();
}

std::string BackendServer::BaseUrl() const {
    bool ipv6 = options.host.find(':') != std::string::npos;
    std::string host = ipv6 ? "[" + options.host + "]" : options.host;
    return "http://" + host + ":" + std::to_string(port) + "/";
}

}  // namespace delvyn::backend
