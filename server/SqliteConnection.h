#pragma once
// One SQLite connection in WAL mode with a busy timeout, and its cache of prepared statements.
// Used by one thread at a time (the pool hands it out).
#include <string>
#include <unordered_map>

#include "SqliteStatement.h"

namespace delvyn::backend {

class SqliteConnection {
public:
    static constexpr int BUSY_TIMEOUT_MS = 5000;

    explicit SqliteConnection(const std::string& path);
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;
    ~SqliteConnection();

    // Runs statements without parameters (schema, transactions).
    void Execute(const char* sql);
    SqliteStatement Prepare(const std::string& sql);

private:
    sqlite3* db = nullptr;
    std::unordered_map<std::string, sqlite3_stmt*> statements;
};

}  // namespace delvyn::backend
