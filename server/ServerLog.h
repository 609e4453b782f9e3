#pragma once
// The server's log: one key=value line (LogLine) per request (method, route, status, player, time
// taken, client address) and per failure. Lines never hold request bodies, credentials, sign-in
// tokens or database URLs.
// Safe to write from several request threads.
#include <functional>
#include <mutex>
#include <string>

namespace delvyn::backend {

class ServerLog {
public:
    using Sink = std::function<void(const std::string&)>;

    // With no sink, lines go to standard error.
    explicit ServerLog(Sink sink = nullptr, bool logRequests = true);

    void Info(const std::string& line);
    // A request line; skipped when request logging is off.
    void Request(const std::string& line);
    void Error(const std::string& line);
    bool LogsRequests() const { return logRequests; }

private:
    void Write(const std::string& line);

    Sink sink;
    bool logRequests;
    std::mutex mutex;
};

}  // namespace delvyn::backend
