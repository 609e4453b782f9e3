#pragma once
// A transaction on one PostgreSQL connection, rolled back unless committed.
#include "PostgresConnection.h"

namespace delvyn::backend {

class PostgresTransaction {
public:
    explicit PostgresTransaction(PostgresConnection& on, const char* begin = "BEGIN") : connection(on) {
        connection.Execute(begin);
    }
    PostgresTransaction(const PostgresTransaction&) = delete;
    PostgresTransaction& operator=(const PostgresTransaction&) = delete;
    ~PostgresTransaction() {
        if (open && !connection.Broken()) {
            try {
                connection.Execute("ROLLBACK");
            } catch (...) {
                // A failed rollback leaves the connection broken; the pool then discards it.
            }
        }
    }

    void Commit() {
        connection.Execute("COMMIT");
        open = false;
    }

private:
    PostgresConnection& connection;
    bool open = true;
};

}  // namespace delvyn::backend
