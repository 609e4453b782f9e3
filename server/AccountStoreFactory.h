#pragma once
// Opens the store a database URL names: "sqlite:PATH" (a file, created when missing) or a
// PostgreSQL URI ("postgresql://..." or "postgres://...").
#include <memory>
#include <string>

#include "AccountStore.h"

namespace delvyn::backend {

class AccountStoreFactory {
public:
    // Throws std::runtime_error with a sentence fit for the command line.
    static std::unique_ptr<AccountStore> Open(const std::string& url);
    static bool IsPostgres(const std::string& url);
};

}  // namespace delvyn::backend
