/*
 * Copies a SQLite account database into a new file and checks that a file holds a readable one.
 * Copy writes to a partial file beside the target, checks and flushes it, and only then renames
 * it, so the final name does not appear before the content is complete. Copy and Check both rely
 * on CheckOpen, whose account count they return. Failures are thrown, and Copy removes its partial
 * file first.
 */
#include "SqliteBackup.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

#include <sqlite3.h>

#include "AccountStoreFactory.h"

namespace delvyn::backend {
namespace {

namespace fs = std::filesystem;

// How long a backup step waits for a database another connection holds locked before giving up.
constexpr auto BUSY_WAIT = std::chrono::milliseconds(50);
// 200 waits of 50 ms come to 10 seconds, not counting the steps themselves.
constexpr int BUSY_ATTEMPTS = 200;

class Database {
public:
    Database(const fs::path& file, int flags) {
        if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
            // A failed open usually still yields a handle, which carries the message. It must be
            // closed here, because the destructor does not run when the constructor throws.
            std::string message = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            db = nullptr;
            throw std::runtime_error("cannot open " + file.string() + ": " + message);
        }
        sqlite3_busy_timeout(db, 5000);
    }
    // Two copies would close the same handle twice.
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { sqlite3_close(db); }

    sqlite3* Handle() const { return db; }
    std::string Error() const { return sqlite3_errmsg(db); }

    void Execute(const char* sql) const {
        char* error = nullptr;
        if (sqlite3_exec(db, sql, nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : Error();
            sqlite3_free(error);
            throw std::runtime_error(message);
        }
    }

    // The first column of the first row of `sql` as text ("" when no row).
    std::string FirstValue(const char* sql) const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) throw std::runtime_error(Error());
        std::string value;
        int step = sqlite3_step(statement);
        if (step == SQLITE_ROW) {
            // The text belongs to the statement, so it is copied before the finalize below frees
            // it.
            const unsigned char* text = sqlite3_column_text(statement, 0);
            value = text ? reinterpret_cast<const char*>(text) : "";
        }
        sqlite3_finalize(statement);
        if (step != SQLITE_ROW && step != SQLITE_DONE) throw std::runtime_error(Error());
        return value;
    }

private:
    sqlite3* db = nullptr;
};

// The path serves only the messages: Copy passes the final name while the open database is still
// the partial file.
int64_t CheckOpen(const Database& database, const fs::path& file) {
    std::string verdict;
    try {
        // An intact database gives the single row "ok"; otherwise the first row describes a
        // problem and ends up in the message.
        verdict = database.FirstValue("PRAGMA integrity_check");
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(file.string() + " is not a readable SQLite database: " + error.what());
    }
    if (verdict != "ok") throw std::runtime_error(file.string() + " is damaged: " + verdict);
    if (database.FirstValue("SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'accounts'").empty()) {
        throw std::runtime_error(file.string() + " holds no account database");
    }
    return std::stoll(database.FirstValue("SELECT COUNT(*) FROM accounts"));
}

// Flushes a file (or a folder's entries) to the disk.
void Flush(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY);
    if (fd < 0) throw std::runtime_error("cannot open " + path.string() + " to flush it");
    bool flushed = ::fsync(fd) == 0;
    ::close(fd);
    if (!flushed) throw std::runtime_error("cannot flush " + path.string() + " to the disk");
}

// Copies every page of `source` into `target` in one step, retrying while another connection holds
// the source locked (a rollback-journal database in the middle of a commit).
void CopyPages(const Database& source, const Database& target) {
    sqlite3_backup* backup = sqlite3_backup_init(target.Handle(), "main", source.Handle(), "main");
    if (!backup) throw std::runtime_error("cannot start the backup: " + target.Error());
    int step = SQLITE_OK;
    for (int attempt = 0; attempt < BUSY_ATTEMPTS; ++attempt) {
        // -1 asks for all remaining pages, so a complete copy ends in SQLITE_DONE; SQLITE_OK does
        // not count as success below.
        step = sqlite3_backup_step(backup, -1);
        if (step != SQLITE_BUSY && step != SQLITE_LOCKED) break;
        std::this_thread::sleep_for(BUSY_WAIT);
    }
    // Comes before the result is tested, so that the backup object is released on failure too.
    sqlite3_backup_finish(backup);
    if (step != SQLITE_DONE) throw std::runtime_error(std::string("the backup failed: ") + sqlite3_errstr(step));
}

}  // namespace

fs::path SqliteBackup::FileOf(const std::string& databaseUrl) {
    if (AccountStoreFactory::IsPostgres(databaseUrl)) {
        throw std::runtime_error(
            "a PostgreSQL database is backed up with pg_dump and restored with pg_restore (see the README)");
    }
    constexpr std::string_view sqlite = "sqlite:";
    // "sqlite:data/game.db" gives "data/game.db"; the prefix alone is refused.
    if (databaseUrl.rfind(sqlite, 0) != 0 || databaseUrl.size() == sqlite.size()) {
        throw std::runtime_error("the database must be given as sqlite:PATH");
    }
    return databaseUrl.substr(sqlite.size());
}

int64_t SqliteBackup::Copy(const fs::path& from, const fs::path& to) {
    std::error_code error;
    if (!fs::is_regular_file(from, error)) throw std::runtime_error("there is no database " + from.string());
    if (fs::exists(to, error)) throw std::runtime_error(to.string() + " already exists; name a new file");
    if (to.has_parent_path()) {
        fs::create_directories(to.parent_path(), error);
        if (error) throw std::runtime_error("cannot create the folder " + to.parent_path().string());
    }
    fs::path partial = to;
    partial += ".partial";
    // A partial file left by an interrupted run would otherwise be opened and reused as the
    // target.
    fs::remove(partial, error);
    try {
        Database source(from, SQLITE_OPEN_READWRITE);
        // Declared outside the inner block, whose end closes the target before it is flushed and
        // renamed.
        int64_t accounts = 0;
        {
            Database target(partial, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
            CopyPages(source, target);
            // One self-contained file: no write-ahead log beside it.
            target.Execute("PRAGMA journal_mode=DELETE");
            accounts = CheckOpen(target, to);
        }
        Flush(partial);
        fs::rename(partial, to);
        // The new name is an entry of the folder, so the folder is flushed too for the rename to
        // survive a power loss.
        Flush(to.has_parent_path() ? to.parent_path() : fs::path("."));
        return accounts;
    } catch (...) {
        // Unwinding has already closed both databases, so the partial file is no longer in use
        // here.
        fs::remove(partial, error);
        throw;
    }
}

int64_t SqliteBackup::Check(const fs::path& file) {
    std::error_code error;
    if (!fs::is_regular_file(file, error)) throw std::runtime_error("there is no backup " + file.string());
    Database database(file, SQLITE_OPEN_READONLY);
    return CheckOpen(database, file);
}

}  // namespace delvyn::backend
