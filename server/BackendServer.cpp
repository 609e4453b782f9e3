#include "BackendServer.h"

#include <chrono>
#include <stdexcept>

#include <httplib.h>
#include <sys/socket.h>

#include "AccountStoreFactory.h"
#include "ServerClock.h"
#include "SignedTokenVerifier.h"

namespace delvyn::backend {
namespace {

// Seconds an idle keep-alive connection keeps its worker thread; short, because each one holds a
// thread and Stop waits for them.
constexpr time_t KEEP_ALIVE_SECONDS = 1;
constexpr size_t KEEP_ALIVE_REQUESTS = 1000;

BackendService::Verifiers VerifiersFromSettings(const ServerSettings& settings, const Clock& clock) {
    BackendService::Verifiers verifiers;
    for (const auto& [service, key] : settings.signInKeys) {
        verifiers[service] = std::make_shared<SignedTokenVerifier>(service, key, clock);
    }
    return verifiers;
}

BackendRequest ToBackendRequest(const httplib::Request& request) {
    std::string path = request.path;
    if (!path.empty() && path.front() == '/') path.erase(0, 1);
    return BackendRequest{request.method, std::move(path), request.body, request.get_header_value("Authorization"),
                          request.remote_addr};
}

void FromBackendResponse(const BackendResponse& answer, httplib::Response& response) {
    response.status = answer.status;
    for (const auto& [name, value] : answer.headers) response.set_header(name, value);
    response.set_content(answer.body, answer.contentType.c_str());
}

}  // namespace

BackendServer::BackendServer(BackendServerOptions optionsIn) : options(std::move(optionsIn)) {}

BackendServer::~BackendServer() {
    Stop();
}

std::string BackendServer::DatabaseUrl() const {
    if (!options.database.empty()) return options.database;
    if (options.dataFolder.empty()) throw std::runtime_error("no database and no data folder given");
    return "sqlite:" + (options.dataFolder / DATABASE_FILE).string();
}

void BackendServer::Start() {
    if (http) throw std::runtime_error("the server is already running");
    const Clock* clock = options.clock;
    if (!clock) {
        ownClock = std::make_unique<ServerClock>();
        clock = ownClock.get();
    }
    log = std::make_unique<ServerLog>(options.logSink, options.logRequests);
    ServerSettings settings = ServerSettings::FromFile(options.settingsFile);
    ContentDocument content = ContentDocument::FromFile(options.contentFile);
    auto verifiers = options.verifiers ? *options.verifiers : VerifiersFromSettings(settings, *clock);
    int threads = settings.httpThreads;
    size_t maxBody = settings.limits.maxBodyBytes;
    std::string version = content.Version();
    service = std::make_unique<BackendService>(std::move(settings), std::move(content),
                                               AccountStoreFactory::Open(DatabaseUrl()), std::move(verifiers), *clock,
                                               *log);

    http = std::make_unique<httplib::Server>();
    http->new_task_queue = [threads] { return new httplib::ThreadPool(static_cast<size_t>(threads)); };
    http->set_payload_max_length(maxBody);
    http->set_keep_alive_timeout(KEEP_ALIVE_SECONDS);
    http->set_keep_alive_max_count(KEEP_ALIVE_REQUESTS);
    http->set_tcp_nodelay(true);  // answers are small; do not hold them back waiting for an ACK
    // Address reuse for a quick restart, but not port sharing: a second server on a busy port must
    // fail instead of silently taking half of the first one's requests.
    auto listening = std::make_shared<socket_t>(INVALID_SOCKET);
    http->set_socket_options([listening](socket_t socket) {
        int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        *listening = socket;  // the last socket offered is the one that gets bound
    });
    auto handler = [this](const httplib::Request& request, httplib::Response& response) {
        FromBackendResponse(service->Handle(ToBackendRequest(request)), response);
    };
    http->Get(".*", handler);
    http->Post(".*", handler);
    // Failures found by the HTTP layer itself (a body over the size limit, a malformed request) are
    // refusals like the routes' own: status 400 and a sentence.
    httplib::Server::HandlerWithResponse refuse = [maxBody](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty()) return httplib::Server::HandlerResponse::Unhandled;
        if (response.status == 413) {
            response.status = 400;
            response.set_content("The request body is larger than " + std::to_string(maxBody) + " bytes.",
                                 "text/plain; charset=utf-8");
        } else {
            response.set_content("The request could not be read.", "text/plain; charset=utf-8");
        }
        return httplib::Server::HandlerResponse::Handled;
    };
    http->set_error_handler(refuse);

    if (options.port == 0) {
        port = http->bind_to_any_port(options.host);
    } else {
        port = http->bind_to_port(options.host, options.port) ? options.port : -1;
    }
    if (port <= 0) {
        http.reset();
        service.reset();
        throw std::runtime_error("cannot listen on " + options.host + ":" + std::to_string(options.port) +
                                 " (is the address right and the port free?)");
    }
    // The HTTP library listens with a queue of 5 pending connections; many clients connecting at
    // once would then wait seconds for retransmitted handshakes. Listening again widens the queue.
    ::listen(*listening, SOMAXCONN);
    listenEnded = false;
    thread = std::thread([this] { Serve(); });
    // Stop only takes effect once the accept loop runs, so do not return before it does.
    while (!http->is_running() && !listenEnded) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    this->log->Info("listening on " + BaseUrl() + " (content version " + (version.empty() ? "unknown" : version) +
                    ")");
}

void BackendServer::Serve() {
    http->listen_after_bind();
    listenEnded = true;
}

void BackendServer::Stop() {
    if (!http) return;
    http->stop();
    if (thread.joinable()) thread.join();
    http.reset();
    service.reset();
}

std::string BackendServer::BaseUrl() const {
    bool ipv6 = options.host.find(':') != std::string::npos;
    std::string host = ipv6 ? "[" + options.host + "]" : options.host;
    return "http://" + host + ":" + std::to_string(port) + "/";
}

}  // namespace delvyn::backend
