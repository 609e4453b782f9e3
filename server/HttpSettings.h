#pragma once
// How delvyn-server's HTTP layer treats connections: its threads, the deadlines a client must keep,
// and the caps that stop a few clients from holding every connection. Read from the "http" object
// of the settings file (ServerSettings); the defaults suit a small public server.
#include <string>
#include <vector>

namespace delvyn::backend {

struct HttpSettings {
    // Threads that read and write connections. All but one of them may also run a route themselves
    // (saving a hand-over), so one is always free to read and write.
    int ioThreads = 8;
    // Threads that run the routes the I/O threads leave (and so wait on the database).
    int workerThreads = 32;
    // From a connection's first byte of a request to the end of its headers (a new connection's
    // clock starts when it is accepted).
    double headerTimeoutSeconds = 10;
    // From the end of the headers to the end of the body.
    double bodyTimeoutSeconds = 30;
    // For the whole answer to be taken by the client.
    double writeTimeoutSeconds = 30;
    // A kept-alive connection's wait for its next request.
    double idleTimeoutSeconds = 30;
    int requestsPerConnection = 1000;
    int connectionsPerAddress = 64;
    int maxConnections = 10000;
    size_t maxHeaderBytes = 16 * 1024;
    // Reverse proxies (by address) whose X-Forwarded-For names the real client; they are also
    // exempt from the per-address cap, since every client behind them shares their address.
    std::vector<std::string> trustedProxies;
};

}  // namespace delvyn::backend
