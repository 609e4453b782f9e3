#pragma once
// The backend over HTTP: the standalone delvyn-server, and the game's embedded local backend
// (started on 127.0.0.1 with port 0, its SQLite file in the game's data folder). Start binds the
// port and serves on a background thread pool; Stop (or destruction) closes it and waits for the
// requests in flight.
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "BackendService.h"
#include "ServerLog.h"
#include "platform/Clock.h"

namespace httplib {
class Server;
}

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
    ServerLog::Sink logSink;        // standard error when empty
    bool logRequests = true;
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

private:
    void Serve();
    std::string DatabaseUrl() const;

    BackendServerOptions options;
    std::unique_ptr<Clock> ownClock;
    std::unique_ptr<ServerLog> log;
    std::unique_ptr<BackendService> service;
    std::unique_ptr<httplib::Server> http;
    std::thread thread;
    std::atomic<bool> listenEnded{false};
    int port = 0;
};

}  // namespace delvyn::backend
