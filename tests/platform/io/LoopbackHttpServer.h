#pragma once
// A very small HTTP/1.1 server on 127.0.0.1 and a free port, serving one connection at a time on a
// background thread. Each request is recorded and answered by the test's responder; a "silent"
// reply keeps the connection open without answering (for timeouts and abandoned transfers).
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace delvyn::test {

class LoopbackHttpServer {
public:
    struct Received {
        std::string method;
        std::string target;
        std::map<std::string, std::string> headers;  // names lower-cased
        std::string body;
    };
    struct Reply {
        int status = 200;
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        bool silent = false;
    };
    using Responder = std::function<Reply(const Received&)>;

    explicit LoopbackHttpServer(Responder responder);
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    std::string Url(const std::string& path) const;
    std::vector<Received> Requests() const;
    size_t RequestCount() const;

private:
    void Serve();
    void Handle(int connection);

    Responder responder;
    int listener = -1;
    int port = 0;
    std::atomic<bool> stopping{false};
    mutable std::mutex mutex;
    std::vector<Received> received;
    std::vector<int> silentConnections;
    std::thread thread;
};

}  // namespace delvyn::test
