#pragma once
// Backups of a SQLite account database while servers keep using it (`delvyn-server --backup FILE`,
// `--restore FILE`). The copy is SQLite's online backup: one consistent snapshot of the database
// taken in a read transaction, which in WAL mode does not hold back the servers' writes. The copy is
// written beside its destination and renamed into place once complete and checked, so a crash never
// leaves a half-written backup (or restored database) under the final name. PostgreSQL databases are
// backed up with pg_dump and restored with pg_restore instead (README).
#include <cstdint>
#include <filesystem>
#include <string>

namespace delvyn::backend {

class SqliteBackup {
public:
    // The file of a "sqlite:PATH" database URL; throws std::runtime_error for any other database.
    static std::filesystem::path FileOf(const std::string& databaseUrl);
    // Copies the database `from` (which must exist) into the new file `to` (which must not) and
    // returns how many accounts the copy holds. Throws std::runtime_error naming what failed.
    static int64_t Copy(const std::filesystem::path& from, const std::filesystem::path& to);
    // Checks a backup (SQLite's integrity check, the accounts table present) and returns how many
    // accounts it holds; throws std::runtime_error when it is damaged or no account database.
    static int64_t Check(const std::filesystem::path& file);
};

}  // namespace delvyn::backend
