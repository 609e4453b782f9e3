#pragma once
// Database connections shared by the request threads: a thread leases one for the length of a
// request and gives it back. Connections are opened on demand up to `maxSize`; a lease whose
// connection broke is discarded instead of returned, and the next lease opens a fresh one.
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace delvyn::backend {

template <typename Connection>
class ConnectionPool {
public:
    using Factory = std::function<std::unique_ptr<Connection>()>;

    class Lease {
    public:
        Lease(ConnectionPool& owner, std::unique_ptr<Connection> leased) : pool(&owner), connection(std::move(leased)) {}
        Lease(Lease&& other) noexcept : pool(other.pool), connection(std::move(other.connection)) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        ~Lease() { pool->Return(std::move(connection)); }

        Connection* operator->() const { return connection.get(); }
        Connection& operator*() const { return *connection; }
        // The connection is not returned to the pool.
        void Discard() { connection.reset(); }

    private:
        ConnectionPool* pool;
        std::unique_ptr<Connection> connection;
    };

    ConnectionPool(Factory open, size_t most) : factory(std::move(open)), maxSize(most) {}

    Lease Acquire() {
        std::unique_lock lock(mutex);
        available.wait(lock, [&] { return !idle.empty() || opened < maxSize; });
        if (!idle.empty()) {
            auto connection = std::move(idle.back());
            idle.pop_back();
            return Lease(*this, std::move(connection));
        }
        ++opened;
        lock.unlock();
        try {
            return Lease(*this, factory());
        } catch (...) {
            Return(nullptr);
            throw;
        }
    }

private:
    void Return(std::unique_ptr<Connection> connection) {
        {
            std::lock_guard lock(mutex);
            if (connection) {
                idle.push_back(std::move(connection));
            } else {
                --opened;
            }
        }
        available.notify_one();
    }

    Factory factory;
    size_t maxSize;
    std::mutex mutex;
    std::condition_variable available;
    std::vector<std::unique_ptr<Connection>> idle;
    size_t opened = 0;
};

}  // namespace delvyn::backend
