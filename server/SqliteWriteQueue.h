#pragma once
// Group commit for one SQLite database: writes from many request threads are queued, and whichever
// thread finds no commit in progress runs everything queued in one transaction, each write inside
// its own savepoint. A busy server then pays for one commit, and one hand-over between threads, per
// batch instead of per write. A write that throws is rolled back alone and its caller gets the
// exception; the others in the batch are still committed. Each waiting thread has its own wake-up,
// so a finished commit wakes only the writers it stored and the one that commits next.
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "ConnectionPool.h"
#include "SqliteConnection.h"

namespace delvyn::backend {

class SqliteWriteQueue {
public:
    using Write = std::function<void(SqliteConnection&)>;

    explicit SqliteWriteQueue(ConnectionPool<SqliteConnection>& connections) : pool(connections) {}

    // Returns once `write` is committed; rethrows what it threw (its changes then undone).
    void Run(Write write);

private:
    struct Pending {
        Write write;
        std::exception_ptr error;
        bool done = false;
        std::condition_variable wake;
    };

    void Commit(const std::vector<Pending*>& batch);
    static void WriteInSavepoint(SqliteConnection& connection, Pending& pending);

    ConnectionPool<SqliteConnection>& pool;
    std::mutex mutex;
    std::vector<Pending*> queue;
    bool committing = false;
};

}  // namespace delvyn::backend
