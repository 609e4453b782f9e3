#pragma once
// One SQLite connection, shared by the device's plain settings and its encrypted store (one file,
// one table each). Write-ahead logging with synchronous=NORMAL: every committed write survives the
// game crashing or being killed, and an interrupted one leaves the previous state; a power cut can
// only lose the last few commits, never tear one or damage the file. (Syncing every commit cost
// milliseconds per save on the main thread; see bench/StorageBench.cpp.) Owned by the desktop
// platform set-up; the stores hold it through a shared pointer.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/desktop/SqliteStatement.h"

struct sqlite3;

namespace delvyn {

class SqliteDatabase {
public:
    ~SqliteDatabase();
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    // Opens (creating) the file and checks it is a sound database. Nullptr and `error` on failure.
    static std::unique_ptr<SqliteDatabase> Open(const std::filesystem::path& file, std::string& error);
    // A database that lives only as long as the process: the last resort when no file can be used.
    static std::unique_ptr<SqliteDatabase> OpenInMemory();
    // Opens the file; a damaged or unreadable one is logged and moved aside (never deleted) and a
    // fresh file started. When even that fails, falls back to memory so the game still runs.
    // `replaced`, when given, tells whether the file that was there could not be used; `aside`
    // where it was moved to (empty when it could not be moved).
    static std::shared_ptr<SqliteDatabase> OpenWithRecovery(const std::filesystem::path& file, const Clock& clock,
                                                            bool* replaced = nullptr,
                                                            std::filesystem::path* aside = nullptr);
    // A damaged file opened read-only and unchecked, to read back what still reads. Nullptr when
    // it cannot even be opened.
    static std::unique_ptr<SqliteDatabase> OpenForSalvage(const std::filesystem::path& file);

    SqliteStatement Prepare(std::string_view sql) const;
    // Runs statements without parameters (schema, pragmas).
    bool Execute(std::string_view sql);
    // Runs `work` inside one write transaction: committed when it returns true, rolled back when it
    // returns false or throws.
    bool InTransaction(const std::function<bool()>& work);

    const std::filesystem::path& File() const { return file; }
    bool InMemory() const { return file.empty(); }
    std::string LastError() const;

private:
    SqliteDatabase(sqlite3* handle, std::filesystem::path path);
    bool Configure(std::string& error);
    bool QuickCheck(std::string& error);

    sqlite3* db = nullptr;
    std::filesystem::path file;
};

}  // namespace delvyn
