/*
 * Accepts TCP connections and gives each one either an HttpSession or a short refusal. Listen
 * builds a Running, fills its context, binds, queues the first accept and only then starts the I/O
 * threads; after that, each handled accept leads to the next. Sessions use the context, the
 * limiter and the worker pool without owning them. Stop therefore halts the I/O threads first,
 * then waits for the workers, and destroys the Running last.
 */
#include "HttpServer.h"

#include <algorithm>
#include <stdexcept>
#include <thread>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>

#include "HttpSession.h"
#include "LogLine.h"

namespace delvyn::backend {

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// A refusal small enough for any socket's send buffer, so writing it never waits.
constexpr std::string_view BUSY_ANSWER =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n"
    "Retry-After: 5\r\nContent-Length: 48\r\n\r\nThe server is too busy. Please try again later.\n";
constexpr std::string_view FROM_ADDRESS_ANSWER =
    "HTTP/1.1 429 Too Many Requests\r\nContent-Type: text/plain; charset=utf-8\r\nConnection: close\r\n"
    "Retry-After: 5\r\nContent-Length: 41\r\n\r\nToo many connections from this address.\n";

// When the process runs out of file descriptors, accepting again at once would only spin.
constexpr auto ACCEPT_PAUSE = std::chrono::milliseconds(100);

// Gives an IPv4 client that arrives over an IPv6 socket its plain IPv4 text. Otherwise it would
// not match an IPv4 entry in trustedProxies, and the limiter would be handed a second spelling of
// the same address.
std::string AddressText(const asio::ip::address& address) {
    if (address.is_v6() && address.to_v6().is_v4_mapped()) {
        return asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()).to_string();
    }
    return address.to_string();
}

}  // namespace

struct HttpServer::Running {
    Running(HttpServer& owner, int ioThreads)
        : server(owner),
          workers(static_cast<size_t>(owner.settings.workerThreads)),
          io(ioThreads),
          acceptor(io),
          pause(io) {}

    void Accept() {
        // Each new socket gets a strand of its own, so the handlers of one connection never
        // overlap although several threads run the I/O context.
        acceptor.async_accept(asio::make_strand(io), [this](boost::system::error_code error, tcp::socket socket) {
            OnAccepted(error, std::move(socket));
        });
    }

    void OnAccepted(boost::system::error_code error, tcp::socket socket) {
        // Only an aborted accept or a closed acceptor ends the chain. After other errors a new
        // accept must follow, or the server would take no more connections.
        if (error == asio::error::operation_aborted || !acceptor.is_open()) return;
        if (error) {
            server.log.Error(LogLine().Add("event", "accept_failed").Add("error", error.message()).Text());
            pause.expires_after(ACCEPT_PAUSE);
            pause.async_wait([this](boost::system::error_code waited) {
                if (!waited) Accept();
            });
            return;
        }
        Admit(std::move(socket));
        Accept();
    }

    void Admit(tcp::socket socket) {
        boost::system::error_code error;
        tcp::endpoint peer = socket.remote_endpoint(error);
        if (error) return;  // gone already
        std::string address = AddressText(peer.address());
        const auto& proxies = server.settings.trustedProxies;
        bool trusted = std::find(proxies.begin(), proxies.end(), address) != proxies.end();
        // An admitted connection holds a place in the limiter until ~HttpSession releases it; a
        // refused one gets no session, so nothing is released for it.
        ConnectionLimiter::Verdict verdict = server.limiter.Admit(address, trusted);
        if (verdict != ConnectionLimiter::Verdict::Admitted) {
            Turn(std::move(socket), address, verdict);
            return;
        }
        socket.set_option(tcp::no_delay(true), error);  // answers are small; do not hold them back
        // Start puts a shared_ptr to the session into its first handler, which keeps the session
        // alive after this temporary pointer is gone.
        std::make_shared<HttpSession>(std::move(socket), context, std::move(address), trusted)->Start();
    }

    void Turn(tcp::socket socket, const std::string& address, ConnectionLimiter::Verdict verdict) {
        bool fromAddress = verdict == ConnectionLimiter::Verdict::TooManyFromAddress;
        auto reason = fromAddress ? ServerMetrics::CloseReason::TooManyFromAddress
                                  : ServerMetrics::CloseReason::TooManyInTotal;
        server.metrics.RecordClose(reason);
        server.log.Request(LogLine()
                               .Add("event", "connection_refused")
                               .Add("reason", ServerMetrics::CLOSE_REASONS[static_cast<size_t>(reason)])
                               .Add("client", address)
                               .Text());
        std::string_view answer = fromAddress ? FROM_ADDRESS_ANSWER : BUSY_ANSWER;
        boost::system::error_code ignored;
        // This runs on an I/O thread, so the write must not block. Errors are ignored because the
        // socket closes on return anyway.
        socket.non_blocking(true, ignored);
        socket.write_some(asio::buffer(answer.data(), answer.size()), ignored);
        socket.shutdown(tcp::socket::shutdown_both, ignored);
    }

    // Declared in this order so that the sessions, dropped with the I/O context, still find their
    // context and worker pool.
    HttpServer& server;
    HttpContext context;
    // HttpSession::Dispatch compares this count with ioThreads - 1: with 4 I/O threads up to 3
    // routes run on them and the next goes to `workers`; with 1 I/O thread every blocking route
    // goes to `workers`.
    std::atomic<int> inlineRoutes{0};
    asio::thread_pool workers;
    asio::io_context io;
    tcp::acceptor acceptor;
    asio::steady_timer pause;
    std::vector<std::thread> threads;
};

// The limiter reads `settings`, not the moved-from parameter, so `settings` must stay declared
// before it.
HttpServer::HttpServer(HttpSettings settingsIn, size_t maxBody, HttpRoutes routesIn, ServerLog& logIn,
                       ServerMetrics& metricsIn)
    : settings(std::move(settingsIn)),
      maxBodyBytes(maxBody),
      routes(std::move(routesIn)),
      log(logIn),
      metrics(metricsIn),
      limiter(settings.maxConnections, settings.connectionsPerAddress) {}

HttpServer::~HttpServer() { Stop(); }

int HttpServer::Listen(const std::string& host, int port) {
    if (running) throw std::runtime_error("the HTTP server is already listening");
    auto fresh = std::make_unique<Running>(*this, settings.ioThreads);
    fresh->context = HttpContext{settings, maxBodyBytes, routes,  &fresh->workers, &fresh->inlineRoutes,
                                 &limiter, &log,         &metrics};
    auto failure = [&] {
        return std::runtime_error("cannot listen on " + host + ":" + std::to_string(port) +
                                  " (is the address right and the port free?)");
    };
    boost::system::error_code error;
    tcp::resolver resolver(fresh->io);
    auto endpoints = resolver.resolve(host, std::to_string(port), tcp::resolver::passive | tcp::resolver::numeric_service,
                                      error);
    if (error || endpoints.empty()) throw failure();
    // Only the first address the host resolves to is bound.
    tcp::endpoint endpoint = endpoints.begin()->endpoint();
    fresh->acceptor.open(endpoint.protocol(), error);
    // Address reuse for a quick restart, but not port sharing: a second server on a busy port must
    // fail instead of silently taking half of the first one's requests.
    if (!error) fresh->acceptor.set_option(tcp::acceptor::reuse_address(true), error);
    if (!error) fresh->acceptor.bind(endpoint, error);
    if (!error) fresh->acceptor.listen(asio::socket_base::max_listen_connections, error);
    if (error) throw failure();
    // Asked of the socket, since port 0 lets the system choose the number.
    int bound = fresh->acceptor.local_endpoint().port();
    // Must come before the threads start: io_context::run returns at once when no work is pending,
    // and this accept is what keeps it running.
    fresh->Accept();
    for (int i = 0; i < settings.ioThreads; ++i) {
        // An exception from a handler leaves run, but the context is not stopped by it, so the
        // loop may call run again directly. A normal return means it was stopped or ran out of
        // work.
        fresh->threads.emplace_back([io = &fresh->io, this] {
            for (;;) {
                try {
                    io->run();
                    return;
                } catch (const std::exception& failed) {
                    log.Error(LogLine().Add("event", "io_thread_failed").Add("error", failed.what()).Text());
                }
            }
        });
    }
    running = std::move(fresh);
    return bound;
}

void HttpServer::Stop() {
    if (!running) return;
    // Handlers already running finish, queued ones stay unrun. The joins below wait for both
    // pools, so Stop must not be called from a route or an I/O handler.
    running->io.stop();
    for (auto& thread : running->threads) thread.join();
    boost::system::error_code ignored;
    running->acceptor.close(ignored);
    // Routes still running finish; their answers go nowhere, since the I/O threads have stopped.
    running->workers.join();
    // Destroying the I/O context drops every pending operation, and with them the sessions.
    running.reset();
}

}  // namespace delvyn::backend
