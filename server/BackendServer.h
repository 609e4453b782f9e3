#pragma once
// The backend over HTTP: the standalone delvyn-server, and the game's embedded local backend
// (started on 127.0.0.1 with port 0, its SQLite file in the game's data folder). Start binds the
// port and serves on HttpServer's threads; Stop (or destruction) closes every connection and waits
// for the requests being handled. Besides the backend's routes it answers the operator's:
// "healthz" (the process is up), "readyz" (the database answers; 503 when not) and "metrics"
// (Prometheus text).
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "BackendService.h"
#include "HttpServer.h"
#include "ServerLog.h"
#include "ServerMetrics.h"
#include "platform/Clock.h"

namespace delvyn::backend {

struct BackendServerOptions {
    std::string host = "127.0.0.1";
    int port = 0;  // 0: any free port; Port() tells which
    // "sqlite:PATH" or "postgresql://..."; empty: SQLite file "accounts.sqlite" in dataFolder.
    std::string database;
    std::filesystem::path dataFolder;
    std::filesystem::path contentFile;
    std::filesystem::path settingsFile;
    // Replace the verifiers built from the settings' public keys (a real provider, or a test's).
    std::optional<BackendService::Verifiers> verifiers;
    const Clock* clock = nullptr;  // the system clock when null
    ServerLog::Sink logSink;       // standard error when empty
    bool logRequests = true;
    // Replace the settings file's "http" thread counts (a backend serving one player needs few);
    // unset: the file's.
    std::optional<int> ioThreads;
    std::optional<int> workerThreads;
};

class BackendServer {
public:
    static constexpr const char* DATABASE_FILE = "accounts.sqlite";

    explicit BackendServer(BackendServerOptions options);
    BackendServer(const BackendServer&) = delete;
    BackendServer& operator=(const BackendServer&) = delete;
    ~BackendServer();

    // Loads settings and content, opens the database and binds the port; throws std::runtime_error
    // with a sentence naming what failed.
    void Start();
    void Stop();

    int Port() const { return port; }
    // "http://HOST:PORT/", the base URL the game's backend client appends paths to.
    std::string BaseUrl() const;
    BackendService& Service() { return *service; }
    const ServerMetrics& Metrics() const { return metrics; }
    // Connections open now (in total, and from one client address).
    int OpenConnections() const { return http ? http->OpenConnections() : 0; }
    int OpenConnectionsFrom(const std::string& address) const { return http ? http->OpenConnectionsFrom(address) : 0; }

private:
    std::string DatabaseUrl() const;
    HttpRoutes Routes();
    std::optional<BackendResponse> OperatorAnswer(const BackendRequest& request) const;
    BackendResponse Readiness();

    BackendServerOptions options;
    ServerMetrics metrics;
    std::unique_ptr<Clock> ownClock;
    std::unique_ptr<ServerLog> log;
    std::unique_ptr<BackendService> service;
    std::unique_ptr<HttpServer> http;
    int port = 0;
};

}  // namespace delvyn::backend
