#pragma once
// Counts the server's open connections, in total and per client address, and says whether one more
// may be let in. Owned by HttpServer; every admitted connection is released once when it closes.
// Safe to use from several I/O threads.
#include <mutex>
#include <string>
#include <unordered_map>

namespace delvyn::backend {

class ConnectionLimiter {
public:
    enum class Verdict { Admitted, TooManyInTotal, TooManyFromAddress };

    ConnectionLimiter(int maxConnections, int connectionsPerAddress);

    // `exempt` addresses (trusted proxies) count towards the total only.
    Verdict Admit(const std::string& address, bool exempt);
    void Release(const std::string& address, bool exempt);

    int Open() const;
    int OpenFrom(const std::string& address) const;

private:
    int maxConnections;
    int connectionsPerAddress;
    mutable std::mutex mutex;
    int open = 0;
    std::unordered_map<std::string, int> perAddress;
};

}  // namespace delvyn::backend
