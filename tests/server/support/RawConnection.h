#pragma once
// A bare TCP connection to a test server on loopback, for clients that misbehave on purpose: they
// trickle bytes, stay silent, or send what is not HTTP. Every wait is bounded, so a server that
// never answers fails the test instead of hanging it.
#include <chrono>
#include <string>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace delvyn::backend::test {

class RawConnection {
public:
    explicit RawConnection(int port) : socket(::socket(AF_INET, SOCK_STREAM, 0)) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connected = socket >= 0 && ::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
        int yes = 1;
        if (connected) setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    }
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;
    ~RawConnection() {
        if (socket >= 0) ::close(socket);
    }

    bool Connected() const { return connected; }

    // False once the server has closed the connection.
    bool Send(const std::string& text) {
        size_t sent = 0;
        while (sent < text.size()) {
            ssize_t n = ::send(socket, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<size_t>(n);
        }
        return true;
    }

    // Everything the server sends until it closes the connection (or `limit` passes).
    std::string ReadUntilClosed(std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        std::string received;
        auto until = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < until) {
            if (!Readable(std::chrono::milliseconds(50))) continue;
            char chunk[4096];
            ssize_t n = ::recv(socket, chunk, sizeof chunk, 0);
            if (n <= 0) {
                closedByServer = true;
                break;
            }
            received.append(chunk, static_cast<size_t>(n));
        }
        return received;
    }

    // Reads until `text` has arrived (or `limit` passes); returns all read so far.
    std::string ReadUntil(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        auto until = std::chrono::steady_clock::now() + limit;
        while (pending.find(text) == std::string::npos && std::chrono::steady_clock::now() < until) {
            if (!Readable(std::chrono::milliseconds(50))) continue;
            char chunk[4096];
            ssize_t n = ::recv(socket, chunk, sizeof chunk, 0);
            if (n <= 0) {
                closedByServer = true;
                break;
            }
            pending.append(chunk, static_cast<size_t>(n));
        }
        return pending;
    }

    // Whether the server has closed the connection, looking without waiting.
    bool ClosedByServer() {
        if (closedByServer) return true;
        char byte;
        ssize_t n = ::recv(socket, &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)) closedByServer = true;
        return closedByServer;
    }

private:
    bool Readable(std::chrono::milliseconds wait) {
        pollfd watched{socket, POLLIN, 0};
        return ::poll(&watched, 1, static_cast<int>(wait.count())) > 0;
    }

    int socket;
    bool connected = false;
    bool closedByServer = false;
    std::string pending;
};

// Waits for `condition`, checking every few milliseconds, for at most `limit`; returns whether it
// came true. For what a server does on its own threads, without guessing how long it takes.
template <typename Condition>
bool Eventually(Condition&& condition, std::chrono::milliseconds limit = std::chrono::seconds(20)) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= until) return false;
        ::usleep(2000);
    }
    return true;
}

}  // namespace delvyn::backend::test
