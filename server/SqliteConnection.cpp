#include "SqliteConnection.h"

#include <stdexcept>

#include <sqlite3.h>

namespace delvyn::backend {
namespace {

// SQLite's memory statistics take one process-wide mutex on every allocation, which the request
// threads then queue on. The server reads no statistics. This only works before SQLite is first
// used in the process; later it is refused and changes nothing.
void TurnOffMemoryStatistics() {
    static const bool done = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)done;
}

}  // namespace

SqliteConnection::SqliteConnection(const std::string& path) {
    TurnOffMemoryStatistics();
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path.c_str(), &db, flags, nullptr) != SQLITE_OK) {
        std::string message = db ? sqlite3_errmsg(db) : "out of memory";
        sqlite3_close(db);
        throw std::runtime_error("cannot open the SQLite database " + path + ": " + message);
    }
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    Execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL; PRAGMA foreign_keys=ON;");
}

SqliteConnection::~SqliteConnection() {
    for (auto& [sql, statement] : statements) sqlite3_finalize(statement);
    sqlite3_close(db);
}

void SqliteConnection::Execute(const char* sql) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db);
        sqlite3_free(error);
        throw std::runtime_error("SQLite: " + message);
    }
}

SqliteStatement SqliteConnection::Prepare(const std::string& sql) {
    auto it = statements.find(sql);
    if (it == statements.end()) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &statement,
                               nullptr) != SQLITE_OK) {
            throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db));
        }
        it = statements.emplace(sql, statement).first;
    }
    return SqliteStatement(db, it->second);
}

}  // namespace delvyn::backend
