/*
 * Opens the settings database, checks it before use and runs statements and transactions on it.
 * Open trusts a file only after Configure and QuickCheck pass; OpenWithRecovery builds on it,
 * moving a file that fails aside, trying a fresh one and finally falling back to memory.
 * OpenForSalvage skips the checks so that a damaged file can still be read. Errors are taken from
 * the connection, so they must be fetched before the next call on it replaces them.
 */
#include "platform/desktop/SqliteDatabase.h"

#include <sqlite3.h>

#include <system_error>

#include "common/DebugLog.h"
#include "platform/DataFolder.h"

namespace delvyn {

namespace fs = std::filesystem;

namespace {
constexpr int BUSY_TIMEOUT_MS = 2000;
// Companion files of a WAL database; they must travel with it, or a stale log could be replayed
// into a fresh file.
constexpr const char* COMPANION_SUFFIXES[] = {"-wal", "-shm"};

// Joins the general meaning of the code with the connection's own message; db may be null when
// even the handle could not be allocated.
std::string SqliteError(sqlite3* db, int rc) {
    std::string text = sqlite3_errstr(rc);
    if (db) text += std::string(": ") + sqlite3_errmsg(db);
    return text;
}

// Returns the new path, or an empty one when there was no file or it could not be moved. The
// companions follow only after the main file has moved, and take its new name plus their suffix,
// so that SQLite still finds the log beside the moved database.
fs::path MoveDatabaseAside(const fs::path& file, const Clock& clock) {
    std::error_code ec;
    if (!fs::exists(file, ec)) return {};
    fs::path aside = DataFolder::MoveAside(file, "corrupt", clock.UtcNow());
    if (aside.empty()) return {};
    AddToLog("Moved the damaged settings file aside to " + aside.string());
    for (const char* suffix : COMPANION_SUFFIXES) {
        const fs::path companion = file.string() + suffix;
        if (fs::exists(companion, ec)) fs::rename(companion, aside.string() + suffix, ec);
    }
    return aside;
}
}  // namespace

SqliteDatabase::SqliteDatabase(sqlite3* handle, fs::path path) : db(handle), file(std::move(path)) {}

// sqlite3_close_v2 accepts null, and if a statement is still open it delays the real close until
// that statement is finalised.
SqliteDatabase::~SqliteDatabase() { sqlite3_close_v2(db); }

std::unique_ptr<SqliteDatabase> SqliteDatabase::Open(const fs::path& path, std::string& error) {
    sqlite3* handle = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_FULLMUTEX;
    const int rc = sqlite3_open_v2(path.c_str(), &handle, flags, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open usually still yields a handle, which holds the message and has to be
        // closed, in that order.
        error = SqliteError(handle, rc);
        sqlite3_close_v2(handle);
        return nullptr;
    }
    // Until the file has proved sound, closing must leave its write-ahead log alone: a damaged
    // database is moved aside together with its log.
    int persistLog = 1;
    sqlite3_file_control(handle, "main", SQLITE_FCNTL_PERSIST_WAL, &persistLog);
    // From here the object owns the handle, so a failed check closes it on return, while the log
    // is still set to persist.
    std::unique_ptr<SqliteDatabase> database(new SqliteDatabase(handle, path));
    if (!database->Configure(error) || !database->QuickCheck(error)) return nullptr;
    // The file is sound, so the normal behaviour returns: the last connection to close folds the
    // log into the database and deletes it.
    persistLog = 0;
    sqlite3_file_control(handle, "main", SQLITE_FCNTL_PERSIST_WAL, &persistLog);
    return database;
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::OpenInMemory() {
    sqlite3* handle = nullptr;
    if (sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(handle);
        return nullptr;
    }
    return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(handle, {}));
}

// Any failure of the first Open sets replaced, even if the session ends up in memory. An empty
// aside then means that no file was moved. The result is null only if the in-memory database fails
// too.
std::shared_ptr<SqliteDatabase> SqliteDatabase::OpenWithRecovery(const fs::path& path, const Clock& clock, bool* replaced,
                                                                 fs::path* aside) {
    std::string error;
    if (replaced) *replaced = false;
    if (aside) aside->clear();
    if (auto database = Open(path, error)) return database;
    if (replaced) *replaced = true;
    AddToLog("Settings file " + path.string() + " could not be used (" + error + "); starting a fresh one");
    const fs::path movedTo = MoveDatabaseAside(path, clock);
    if (aside) *aside = movedTo;
    if (auto fresh = Open(path, error)) return fresh;
    AddToLog("A fresh settings file could not be created either (" + error + "); settings last only this session");
    return OpenInMemory();
}

std::unique_ptr<SqliteDatabase> SqliteDatabase::OpenForSalvage(const fs::path& path) {
    sqlite3* handle = nullptr;
    // Read-only and without the create flag, so the damaged file is not altered and a missing one
    // fails instead of appearing empty.
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_NOFOLLOW | SQLITE_OPEN_FULLMUTEX;
    if (sqlite3_open_v2(path.c_str(), &handle, flags, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(handle);
        return nullptr;
    }
    return std::unique_ptr<SqliteDatabase>(new SqliteDatabase(handle, path));
}

bool SqliteDatabase::Configure(std::string& error) {
    // Set first, so that the statements below already wait up to two seconds for another process
    // instead of failing at once.
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    // Reading the journal mode back is the first real read of the file: garbage fails here.
    SqliteStatement mode = Prepare("PRAGMA journal_mode=WAL");
    if (mode.Step() != SqliteStatement::StepResult::Row) {
        error = mode.Error().empty() ? LastError() : mode.Error();
        return false;
    }
    // SQLite does not report a refused mode as an error; it answers with the mode still in force,
    // so the text must be compared. An in-memory database would answer "memory", and OpenInMemory
    // does not come through here.
    if (mode.ColumnText(0) != "wal") {
        error = "write-ahead logging is not available (journal mode " + mode.ColumnText(0) + ")";
        return false;
    }
    if (!Execute("PRAGMA synchronous=NORMAL")) {
        error = LastError();
        return false;
    }
    return true;
}

bool SqliteDatabase::QuickCheck(std::string& error) {
    SqliteStatement check = Prepare("PRAGMA quick_check");
    if (check.Step() != SqliteStatement::StepResult::Row) {
        error = check.Error().empty() ? LastError() : check.Error();
        return false;
    }
    // A sound file gives the single row "ok"; otherwise the rows describe problems, and the first
    // is enough for the message.
    const std::string verdict = check.ColumnText(0);
    if (verdict != "ok") {
        error = "integrity check failed: " + verdict;
        return false;
    }
    return true;
}

SqliteStatement SqliteDatabase::Prepare(std::string_view sql) const { return SqliteStatement(db, sql); }

bool SqliteDatabase::Execute(std::string_view sql) {
    // sqlite3_exec needs a terminated string, which a string_view does not promise.
    const std::string text(sql);
    char* message = nullptr;
    const int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &message);
    sqlite3_free(message);
    return rc == SQLITE_OK;
}

// Commits when work returns true; a false result, an exception or a failed commit rolls back. It
// cannot be nested: SQLite refuses the inner BEGIN, so the inner call returns false without
// running its work and leaves the outer transaction open.
bool SqliteDatabase::InTransaction(const std::function<bool()>& work) {
    // IMMEDIATE takes the write lock up front, so a busy database fails here rather than mid-way.
    if (!Execute("BEGIN IMMEDIATE")) return false;
    bool ok = false;
    try {
        ok = work();
    } catch (...) {
        Execute("ROLLBACK");
        throw;
    }
    if (ok && Execute("COMMIT")) return true;
    Execute("ROLLBACK");
    return false;
}

// Describes the most recent call on the connection, so after InTransaction has rolled back it may
// no longer tell why the work failed.
std::string SqliteDatabase::LastError() const { return SqliteError(db, sqlite3_errcode(db)); }

}  // namespace delvyn
