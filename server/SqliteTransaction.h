#pragma once
// A transaction on one SQLite connection, rolled back unless committed (so an exception mid-way
// leaves nothing half-stored).
#include "SqliteConnection.h"

namespace delvyn::backend {

class SqliteTransaction {
public:
    // An immediate transaction takes the write lock at once, so it never has to give up half-way
    // because another connection started writing first.
    SqliteTransaction(SqliteConnection& on, bool immediate) : connection(on) {
        connection.Prepare(immediate ? "BEGIN IMMEDIATE" : "BEGIN").Run();
    }
    SqliteTransaction(const SqliteTransaction&) = delete;
    SqliteTransaction& operator=(const SqliteTransaction&) = delete;
    ~SqliteTransaction() {
        if (open) {
            try {
                connection.Prepare("ROLLBACK").Run();
            } catch (...) {
                // The connection is left as SQLite left it; nothing more can be done here.
            }
        }
    }

    void Commit() {
        connection.Prepare("COMMIT").Run();
        open = false;
    }

private:
    SqliteConnection& connection;
    bool open = true;
};

}  // namespace delvyn::backend
