#pragma once
// One client connection of HttpServer: reads a request within the header and body deadlines, has
// it answered (on a worker thread when it may wait), writes the answer within the write deadline,
// and waits for the next one on a kept-alive connection until the idle deadline or the request
// cap. Runs on its own strand of the server's I/O threads; kept alive by its pending operations and
// released from the connection count when the last one ends.
#include <atomic>
#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include "ConnectionLimiter.h"
#include "HttpRoutes.h"
#include "HttpSettings.h"
#include "ServerLog.h"
#include "ServerMetrics.h"

namespace delvyn::backend {

// What every session of one HttpServer shares; the server outlives its sessions.
struct HttpContext {
    HttpSettings settings;
    size_t maxBodyBytes = 0;
    HttpRoutes routes;
    boost::asio::thread_pool* workers = nullptr;
    std::atomic<int>* inlineRoutes = nullptr;  // routes running on I/O threads now
    ConnectionLimiter* limiter = nullptr;
    ServerLog* log = nullptr;
    ServerMetrics* metrics = nullptr;
};

class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    // `socket` was admitted by the context's limiter for `address`; the session releases it.
    HttpSession(boost::asio::ip::tcp::socket socket, const HttpContext& context, std::string address, bool trusted);
    HttpSession(const HttpSession&) = delete;
    HttpSession& operator=(const HttpSession&) = delete;
    ~HttpSession();

    void Start();

private:
    using Parser = boost::beast::http::request_parser<boost::beast::http::string_body>;
    using Response = boost::beast::http::response<boost::beast::http::string_body>;

    void AwaitRequest();
    void OnFirstBytes(boost::beast::error_code error, size_t bytes);
    void ParseBuffered();
    void ReadHeader();
    void OnHeader(boost::beast::error_code error);
    void ReadBody();
    void OnBody(boost::beast::error_code error);
    void Dispatch();
    void Run(const BackendRequest& request);
    void Respond(BackendResponse answer);
    void OnWritten(boost::beast::error_code error);
    void Written();
    std::string Wire() const;
    // A request the HTTP layer could not take: answered with `status` and a sentence, then closed.
    void Refuse(int status, const std::string& sentence, ServerMetrics::CloseReason reason);
    void Failed(boost::beast::error_code error, ServerMetrics::CloseReason timeoutReason);
    void Note(ServerMetrics::CloseReason reason);
    void Linger();
    void Discard();
    void Close();
    BackendRequest ToBackendRequest();

    boost::beast::tcp_stream stream;
    const HttpContext& context;
    std::string address;
    bool trusted;
    boost::beast::flat_buffer buffer;
    std::optional<Parser> parser;
    Response response;
    std::string wire;  // the answer as sent
    std::string path;  // the request being answered, for its metrics
    std::chrono::steady_clock::time_point requestRead;
    int served = 0;
    bool keepAlive = false;
    bool refused = false;
};

}  // namespace delvyn::backend
