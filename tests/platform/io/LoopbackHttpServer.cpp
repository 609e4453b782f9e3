/*
 * The constructor opens the listening socket and starts a thread in Serve, which hands each
 * accepted connection to Handle. Handle reads one request, records it, asks the responder and
 * writes the reply. The recorded requests are shared with the test's thread and guarded by the
 * mutex, while the silent connections belong to the server thread until the destructor has joined
 * it.
 */
#include "platform/io/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace delvyn::test {

namespace {

// The longest an idle Serve waits before it looks at the stop flag again, and so about the longest
// the destructor waits for it.
constexpr int POLL_MS = 20;

std::string Lowered(std::string text) {
    // The character goes through unsigned char because tolower is undefined for negative values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Trim(const std::string& text) {
    const size_t first = text.find_first_not_of(" \t");
    const size_t last = text.find_last_not_of(" \t\r");
    return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
}

// False means that the peer closed, the read failed or the receive timeout ran out. Callers treat
// these alike and give the request up.
bool ReadMore(int connection, std::string& buffer) {
    char chunk[4096];
    const ssize_t n = recv(connection, chunk, sizeof chunk, 0);
    if (n <= 0) return false;
    buffer.append(chunk, static_cast<size_t>(n));
    return true;
}

// Reads until the blank line, then cuts the header apart. For "GET /assets HTTP/1.1" the spaces
// are at 3 and 11, so the target is the 7 characters from 4. A repeated header keeps its last
// value.
bool ReadRequest(int connection, LoopbackHttpServer::Received& request) {
    std::string buffer;
    size_t headerEnd;
    while ((headerEnd = buffer.find("\r\n\r\n")) == std::string::npos) {
        if (!ReadMore(connection, buffer)) return false;
    }
    size_t lineEnd = buffer.find("\r\n");
    const std::string requestLine = buffer.substr(0, lineEnd);
    const size_t space1 = requestLine.find(' ');
    const size_t space2 = requestLine.find(' ', space1 + 1);
    request.method = requestLine.substr(0, space1);
    request.target = requestLine.substr(space1 + 1, space2 - space1 - 1);
    size_t pos = lineEnd + 2;
    // headerEnd is the line break that ends the last header, so the search inside the loop always
    // finds one.
    while (pos < headerEnd) {
        lineEnd = buffer.find("\r\n", pos);
        const std::string line = buffer.substr(pos, lineEnd - pos);
        const size_t colon = line.find(':');
        if (colon != std::string::npos) request.headers[Lowered(line.substr(0, colon))] = Trim(line.substr(colon + 1));
        pos = lineEnd + 2;
    }
    size_t length = 0;
    if (auto it = request.headers.find("content-length"); it != request.headers.end()) length = std::stoul(it->second);
    // Reads do not stop at the blank line, so the start of the body may already be in the buffer.
    // Without a Content-Length, nothing more is read.
    request.body = buffer.substr(headerEnd + 4);
    while (request.body.size() < length) {
        if (!ReadMore(connection, request.body)) return false;
    }
    return true;
}

void WriteAll(int connection, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // send may take only a part of the bytes, hence the loop. MSG_NOSIGNAL turns a connection
        // closed by the client into an error instead of a signal that would end the test process.
        const ssize_t n = send(connection, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n <= 0) return;
        done += static_cast<size_t>(n);
    }
}

}  // namespace

LoopbackHttpServer::LoopbackHttpServer(Responder answer) : responder(std::move(answer)) {
    listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0;
    socklen_t size = sizeof address;
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(listener, 16) != 0 || getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
        // The destructor does not run when a constructor throws, so the socket is closed here.
        if (listener >= 0) close(listener);
        throw std::runtime_error("the loopback test server could not listen");
    }
    port = ntohs(address.sin_port);
    // Started last, because Serve uses the listener at once.
    thread = std::thread([this] { Serve(); });
}

// The join must come before the closing: until then the thread may still use the listener or add a
// silent connection.
LoopbackHttpServer::~LoopbackHttpServer() {
    stopping = true;
    thread.join();
    close(listener);
    for (int connection : silentConnections) close(connection);
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port) + path;
}

std::vector<LoopbackHttpServer::Received> LoopbackHttpServer::Requests() const {
    std::lock_guard lock(mutex);
    return received;
}

size_t LoopbackHttpServer::RequestCount() const {
    std::lock_guard lock(mutex);
    return received.size();
}

void LoopbackHttpServer::Serve() {
    while (!stopping) {
        pollfd waiting{listener, POLLIN, 0};
        if (poll(&waiting, 1, POLL_MS) <= 0) continue;
        const int connection = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0) Handle(connection);
    }
}

void LoopbackHttpServer::Handle(int connection) {
    // A client that stops halfway through a request blocks the thread, and with it the destructor,
    // for 5 seconds per read at most.
    timeval timeout{5, 0};
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    Received request;
    if (!ReadRequest(connection, request)) {
        close(connection);
        return;
    }
    {
        // Recorded before the reply, so a client that has its answer finds the request counted.
        // The lock is released before the responder runs, which may therefore call Requests
        // itself.
        std::lock_guard lock(mutex);
        received.push_back(request);
    }
    const Reply reply = responder(request);
    if (reply.silent) {
        // Kept open until the destructor, since closing it would tell the client that no answer is
        // coming.
        silentConnections.push_back(connection);
        return;
    }
    std::string response = "HTTP/1.1 " + std::to_string(reply.status) + " Test\r\n";
    response += "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n";
    for (const auto& [name, value] : reply.headers) response.append(name).append(": ").append(value).append("\r\n");
    response.append("\r\n").append(reply.body);
    WriteAll(connection, response);
    close(connection);
}

}  // namespace delvyn::test
