#pragma once
// delvyn-server's HTTP/1.1 transport, event-driven on Boost.Beast: a few I/O threads read and
// write every connection, and the routes that may wait on the database run on a pool of worker
// threads, so neither slow clients nor slow storage can hold up anyone else. Deadlines, keep-alive
// limits and connection caps come from HttpSettings. Owned by BackendServer; Stop (or destruction)
// closes every connection and waits for the routes running.
#include <memory>
#include <string>

#include "ConnectionLimiter.h"
#include "HttpRoutes.h"
#include "HttpSettings.h"
#include "ServerLog.h"
#include "ServerMetrics.h"

namespace delvyn::backend {

class HttpServer {
public:
    // `log` and `metrics` must outlive the server.
    HttpServer(HttpSettings settings, size_t maxBodyBytes, HttpRoutes routes, ServerLog& log, ServerMetrics& metrics);
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;
    ~HttpServer();

    // Binds HOST:PORT (port 0: any free one) and starts serving; returns the port. Throws
    // std::runtime_error naming the address when it cannot listen.
    int Listen(const std::string& host, int port);
    void Stop();

    int OpenConnections() const { return limiter.Open(); }
    int OpenConnectionsFrom(const std::string& address) const { return limiter.OpenFrom(address); }

private:
    // The I/O context, acceptor and threads of one Listen, gone after Stop.
    struct Running;

    HttpSettings settings;
    size_t maxBodyBytes;
    HttpRoutes routes;
    ServerLog& log;
    ServerMetrics& metrics;
    ConnectionLimiter limiter;  // outlives `running`: closing sessions release into it
    std::unique_ptr<Running> running;
};

}  // namespace delvyn::backend
