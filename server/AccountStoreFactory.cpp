/*
 * Picks the store by URL prefix alone: SQLite gets the path after the prefix, PostgreSQL the whole
 * URL, and other text throws.
 */
#include "AccountStoreFactory.h"

#include <stdexcept>

#include "PostgresAccountStore.h"
#include "SqliteAccountStore.h"

namespace delvyn::backend {

bool AccountStoreFactory::IsPostgres(const std::string& url) {
    // Searching backwards from position 0 can match only at the start, so these are prefix tests.
    return url.rfind("postgresql://", 0) == 0 || url.rfind("postgres://", 0) == 0;
}

std::unique_ptr<AccountStore> AccountStoreFactory::Open(const std::string& url) {
    constexpr std::string_view sqlite = "sqlite:";
    if (url.rfind(sqlite, 0) == 0) {
        std::string path = url.substr(sqlite.size());
        // A bare "sqlite:" stops here, before a store is built on an empty path.
        if (path.empty()) {
            throw std::runtime_error(
                "the database URL sqlite: needs a file path, e.g. sqlite:/var/lib/delvyn/accounts.sqlite");
        }
        return std::make_unique<SqliteAccountStore>(path);
    }
    if (IsPostgres(url)) return std::make_unique<PostgresAccountStore>(url);
    throw std::runtime_error("the database must be given as sqlite:PATH or postgresql://USER@HOST:PORT/DATABASE");
}

}  // namespace delvyn::backend
