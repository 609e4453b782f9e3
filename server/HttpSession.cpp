#include "HttpSession.h"

#include <algorithm>

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>

#include "LogLine.h"

namespace delvyn::backend {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

constexpr size_t FIRST_READ_BYTES = 16 * 1024;

std::chrono::steady_clock::duration Seconds(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
}

// The route of a request target: no leading "/", no query.
std::string PathOf(beast::string_view target) {
    std::string path(target.substr(0, target.find('?')));
    if (!path.empty() && path.front() == '/') path.erase(0, 1);
    return path;
}

// The client a trusted proxy names: the last address of X-Forwarded-For, the one it added itself.
std::string ForwardedClient(beast::string_view forwarded) {
    std::string_view list(forwarded.data(), forwarded.size());
    size_t comma = list.rfind(',');
    std::string_view last = comma == std::string_view::npos ? list : list.substr(comma + 1);
    while (!last.empty() && (last.front() == ' ' || last.front() == '\t')) last.remove_prefix(1);
    while (!last.empty() && (last.back() == ' ' || last.back() == '\t')) last.remove_suffix(1);
    return std::string(last);
}

}  // namespace

HttpSession::HttpSession(asio::ip::tcp::socket socket, const HttpContext& contextIn, std::string addressIn, bool trustedIn)
    : stream(std::move(socket)), context(contextIn), address(std::move(addressIn)), trusted(trustedIn) {
    beast::error_code ignored;
    stream.socket().non_blocking(true, ignored);  // a direct write never waits
    context.metrics->ConnectionOpened();
}

HttpSession::~HttpSession() {
    context.limiter->Release(address, trusted);
    context.metrics->ConnectionClosed();
}

void HttpSession::Start() {
    asio::dispatch(stream.get_executor(), [self = shared_from_this()] { self->AwaitRequest(); });
}

void HttpSession::AwaitRequest() {
    path.clear();
    parser.emplace();
    parser->header_limit(static_cast<uint32_t>(context.settings.maxHeaderBytes));
    parser->body_limit(context.maxBodyBytes);
    parser->eager(true);
    if (buffer.size() > 0) {  // the next request came along with the last one
        ParseBuffered();
        return;
    }
    // A new connection must start its request within the header deadline; a kept-alive one may
    // rest until the idle deadline.
    const HttpSettings& settings = context.settings;
    stream.expires_after(Seconds(served == 0 ? settings.headerTimeoutSeconds : settings.idleTimeoutSeconds));
    stream.async_read_some(buffer.prepare(FIRST_READ_BYTES),
                           [self = shared_from_this()](beast::error_code error, size_t bytes) {
                               self->OnFirstBytes(error, bytes);
                           });
}

void HttpSession::OnFirstBytes(beast::error_code error, size_t bytes) {
    if (error) {
        // Resting past the idle deadline is the normal end of a kept-alive connection.
        if (error == beast::error::timeout && served == 0) Note(ServerMetrics::CloseReason::HeaderTimeout);
        Close();
        return;
    }
    buffer.commit(bytes);
    ParseBuffered();
}

void HttpSession::ParseBuffered() {
    // A whole request usually comes in one read: parsed here at once, it needs no further read
    // operation (and no deadline timer armed and cancelled for one).
    beast::error_code error;
    while (buffer.size() > 0 && !parser->is_done()) {
        size_t used = parser->put(buffer.data(), error);
        buffer.consume(used);
        if (error == http::error::need_more) {
            error = {};
            break;
        }
        if (error || used == 0) break;
    }
    if (error) {
        Failed(error, ServerMetrics::CloseReason::HeaderTimeout);
        return;
    }
    if (parser->is_header_done()) {
        OnHeader({});
        return;
    }
    ReadHeader();
}

void HttpSession::ReadHeader() {
    stream.expires_after(Seconds(context.settings.headerTimeoutSeconds));
    http::async_read_header(stream, buffer, *parser,
                            [self = shared_from_this()](beast::error_code error, size_t) { self->OnHeader(error); });
}

void HttpSession::OnHeader(beast::error_code error) {
    if (error) {
        Failed(error, ServerMetrics::CloseReason::HeaderTimeout);
        return;
    }
    path = PathOf(parser->get().target());
    if (!parser->is_done() && beast::iequals(parser->get()[http::field::expect], "100-continue")) {
        // The client waits for this before it sends the body.
        auto proceed = std::make_shared<http::response<http::empty_body>>(http::status::continue_, 11);
        stream.expires_after(Seconds(context.settings.writeTimeoutSeconds));
        http::async_write(stream, *proceed, [self = shared_from_this(), proceed](beast::error_code written, size_t) {
            if (written) {
                self->Failed(written, ServerMetrics::CloseReason::WriteTimeout);
                return;
            }
            self->ReadBody();
        });
        return;
    }
    ReadBody();
}

void HttpSession::ReadBody() {
    if (parser->is_done()) {
        Dispatch();
        return;
    }
    stream.expires_after(Seconds(context.settings.bodyTimeoutSeconds));
    http::async_read(stream, buffer, *parser,
                     [self = shared_from_this()](beast::error_code error, size_t) { self->OnBody(error); });
}

void HttpSession::OnBody(beast::error_code error) {
    if (error) {
        Failed(error, ServerMetrics::CloseReason::BodyTimeout);
        return;
    }
    stream.expires_never();
    Dispatch();
}

BackendRequest HttpSession::ToBackendRequest() {
    auto& request = parser->get();
    BackendRequest routed;
    routed.method = std::string(request.method_string());
    routed.path = path;
    routed.body = std::move(request.body());
    routed.authorization = std::string(request[http::field::authorization]);
    routed.remoteAddress = address;
    if (trusted) {
        std::string client = ForwardedClient(request["X-Forwarded-For"]);
        if (!client.empty()) routed.remoteAddress = std::move(client);
    }
    return routed;
}

void HttpSession::Dispatch() {
    ++served;
    keepAlive = parser->get().keep_alive() && served < context.settings.requestsPerConnection;
    response = Response();
    response.version(parser->get().version());
    requestRead = std::chrono::steady_clock::now();
    BackendRequest request = ToBackendRequest();
    if (auto answer = context.routes.immediate(request)) {
        Respond(std::move(*answer));
        return;
    }
    // Handing a request to another thread costs a wake-up, so an I/O thread runs the route itself
    // while another I/O thread stays free to read and write for everyone else; past that, the
    // route waits for a worker.
    if (context.inlineRoutes->fetch_add(1) < context.settings.ioThreads - 1) {
        Run(request);
        context.inlineRoutes->fetch_sub(1);
        return;
    }
    context.inlineRoutes->fetch_sub(1);
    asio::post(*context.workers, [self = shared_from_this(), request = std::move(request)] { self->Run(request); });
}

void HttpSession::Run(const BackendRequest& request) {
    BackendResponse answer;
    try {
        answer = context.routes.blocking(request);
    } catch (const std::exception& failure) {
        context.log->Error(
            LogLine().Add("route", ServerMetrics::RouteOf(request.path)).Add("error", failure.what()).Text());
        answer = BackendResponse{500,
                                 "The server could not complete the request. Please try again later.",
                                 "text/plain; charset=utf-8",
                                 {}};
    }
    // The session has no operation pending while its route runs, so this thread may write.
    Respond(std::move(answer));
}

std::string HttpSession::Wire() const {
    std::string text;
    text.reserve(response.body().size() + 256);
    text += response.version() == 10 ? "HTTP/1.0 " : "HTTP/1.1 ";
    text += std::to_string(response.result_int());
    text += ' ';
    text += response.reason();
    text += "\r\n";
    for (const auto& field : response) {
        text += field.name_string();
        text += ": ";
        text += field.value();
        text += "\r\n";
    }
    text += "\r\n";
    text += response.body();
    return text;
}

void HttpSession::Respond(BackendResponse answer) {
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - requestRead).count();
    context.metrics->RecordRequest(path, answer.status, seconds);
    response.result(static_cast<unsigned>(answer.status));
    response.set(http::field::content_type, answer.contentType);
    for (const auto& [name, value] : answer.headers) response.set(name, value);
    response.body() = std::move(answer.body);
    response.keep_alive(keepAlive);
    response.prepare_payload();
    wire = Wire();
    // An answer nearly always fits the socket's send buffer: written at once by this thread, with
    // no hand-over to an I/O thread; what does not fit is written as the client takes it.
    beast::error_code error;
    size_t written = stream.socket().write_some(asio::buffer(wire), error);
    if (error == asio::error::would_block || error == asio::error::try_again) {
        written = 0;
        error = {};
    }
    if (error) {
        Close();
        return;
    }
    if (written == wire.size()) {
        Written();
        return;
    }
    stream.expires_after(Seconds(context.settings.writeTimeoutSeconds));
    asio::async_write(stream, asio::buffer(wire.data() + written, wire.size() - written),
                      [self = shared_from_this()](beast::error_code failed, size_t) { self->OnWritten(failed); });
}

void HttpSession::OnWritten(beast::error_code error) {
    if (error) {
        if (error == beast::error::timeout) Note(ServerMetrics::CloseReason::WriteTimeout);
        Close();
        return;
    }
    Written();
}

void HttpSession::Written() {
    if (refused) {
        Linger();
        return;
    }
    if (!keepAlive) {
        Close();
        return;
    }
    AwaitRequest();
}

void HttpSession::Failed(beast::error_code error, ServerMetrics::CloseReason timeoutReason) {
    if (error == beast::error::timeout) {
        Note(timeoutReason);
        Close();
        return;
    }
    if (error == http::error::body_limit) {
        Refuse(400, "The request body is larger than " + std::to_string(context.maxBodyBytes) + " bytes.",
               ServerMetrics::CloseReason::BodyTooLarge);
        return;
    }
    if (error == http::error::header_limit) {
        Refuse(400, "The request headers are larger than " + std::to_string(context.settings.maxHeaderBytes) + " bytes.",
               ServerMetrics::CloseReason::UnreadableRequest);
        return;
    }
    bool gone = error == http::error::end_of_stream || error == asio::error::eof ||
                error == asio::error::connection_reset || error == asio::error::operation_aborted ||
                error == http::error::partial_message;
    if (gone) {
        Close();
        return;
    }
    Refuse(400, "The request could not be read.", ServerMetrics::CloseReason::UnreadableRequest);
}

void HttpSession::Refuse(int status, const std::string& sentence, ServerMetrics::CloseReason reason) {
    Note(reason);
    keepAlive = false;
    refused = true;
    response = Response();
    response.version(11);
    requestRead = std::chrono::steady_clock::now();
    Respond(BackendResponse{status, sentence, "text/plain; charset=utf-8", {}});
}

void HttpSession::Note(ServerMetrics::CloseReason reason) {
    context.metrics->RecordClose(reason);
    context.log->Request(LogLine()
                             .Add("event", "connection_closed")
                             .Add("reason", ServerMetrics::CLOSE_REASONS[static_cast<size_t>(reason)])
                             .Add("client", address)
                             .Text());
}

void HttpSession::Linger() {
    // Closing with the rest of the request unread would reset the connection, and the client could
    // lose the answer: say no more, take what it still sends for a moment, then close.
    beast::error_code ignored;
    stream.socket().shutdown(asio::ip::tcp::socket::shutdown_send, ignored);
    stream.expires_after(Seconds(std::min(1.0, context.settings.writeTimeoutSeconds)));
    Discard();
}

void HttpSession::Discard() {
    buffer.clear();
    stream.async_read_some(buffer.prepare(FIRST_READ_BYTES), [self = shared_from_this()](beast::error_code error, size_t) {
        if (error) {
            self->Close();
            return;
        }
        self->Discard();
    });
}

void HttpSession::Close() {
    beast::error_code ignored;
    stream.socket().shutdown(asio::ip::tcp::socket::shutdown_both, ignored);
    stream.socket().close(ignored);
}

}  // namespace delvyn::backend
