#include "SqliteWriteQueue.h"

#include "SqliteTransaction.h"

namespace delvyn::backend {

void SqliteWriteQueue::Run(Write write) {
    Pending pending{std::move(write), nullptr, false, {}};
    std::unique_lock lock(mutex);
    queue.push_back(&pending);
    while (!pending.done) {
        if (committing) {
            pending.wake.wait(lock);
            continue;
        }
        committing = true;
        std::vector<Pending*> batch;
        batch.swap(queue);
        lock.unlock();
        Commit(batch);
        lock.lock();
        committing = false;
        for (Pending* written : batch) {
            written->done = true;
            if (written != &pending) written->wake.notify_one();
        }
        // Whoever queued meanwhile commits next.
        if (!queue.empty()) queue.front()->wake.notify_one();
    }
    if (pending.error) std::rethrow_exception(pending.error);
}

void SqliteWriteQueue::Commit(const std::vector<Pending*>& batch) {
    try {
        auto connection = pool.Acquire();
        SqliteTransaction transaction(*connection, true);
        if (batch.size() == 1) {
            // Alone in the batch: a failure rolls back the whole transaction, no savepoint needed.
            batch.front()->write(*connection);
        } else {
            for (Pending* pending : batch) WriteInSavepoint(*connection, *pending);
        }
        transaction.Commit();
    } catch (...) {
        // The transaction as a whole failed (or could not start): nothing of the batch was stored.
        for (Pending* pending : batch) {
            if (!pending->error) pending->error = std::current_exception();
        }
    }
}

void SqliteWriteQueue::WriteInSavepoint(SqliteConnection& connection, Pending& pending) {
    connection.Prepare("SAVEPOINT write").Run();
    try {
        pending.write(connection);
        connection.Prepare("RELEASE write").Run();
    } catch (...) {
        pending.error = std::current_exception();
        connection.Prepare("ROLLBACK TO write").Run();
        connection.Prepare("RELEASE write").Run();
    }
}

}  // namespace delvyn::backend
