#pragma once
// A database for one test, on either store: a SQLite file in a temporary folder, or a schema of its
// own in the PostgreSQL database named by DELVYN_TEST_PG_URL (dropped at the end), so that tests can
// run in parallel against one PostgreSQL server. Without DELVYN_TEST_PG_URL, PostgreSQL tests skip.
#include <cstdlib>
#include <memory>
#include <optional>
#include <random>
#include <string>

#include "PostgresConnection.h"
#include "server/support/TempFolder.h"

namespace delvyn::backend::test {

enum class StoreKind { Sqlite, Postgres };

inline std::string StoreKindName(StoreKind kind) { return kind == StoreKind::Sqlite ? "Sqlite" : "Postgres"; }

// Names the instances of a test parameterised over the stores.
struct StoreKindNamer {
    template <typename ParamInfo>
    std::string operator()(const ParamInfo& param) const {
        return StoreKindName(param.param);
    }
};

inline const char* POSTGRES_SKIP_MESSAGE =
    "DELVYN_TEST_PG_URL is not set: PostgreSQL tests skipped (run them with "
    "bash scripts/with-postgres.sh ./build/tests/delvyn_server_tests)";

class TestDatabase {
public:
    // Nothing for PostgreSQL when DELVYN_TEST_PG_URL is unset.
    static std::unique_ptr<TestDatabase> Create(StoreKind kind) {
        if (kind == StoreKind::Sqlite) return std::unique_ptr<TestDatabase>(new TestDatabase());
        const char* base = std::getenv("DELVYN_TEST_PG_URL");
        if (!base || !*base) return nullptr;
        return std::unique_ptr<TestDatabase>(new TestDatabase(base));
    }

    TestDatabase(const TestDatabase&) = delete;
    TestDatabase& operator=(const TestDatabase&) = delete;
    ~TestDatabase() {
        if (!schema.empty()) {
            try {
                PostgresConnection(baseUrl).Execute(("DROP SCHEMA IF EXISTS " + schema + " CASCADE").c_str());
            } catch (...) {
                // The cluster is thrown away after the run anyway.
            }
        }
    }

    // The URL the server and stores open.
    const std::string& Url() const { return url; }
    const TempFolder& Folder() const { return folder; }
    // PostgreSQL only: the server URL without the schema option, and the test's schema.
    const std::string& BaseUrl() const { return baseUrl; }
    const std::string& Schema() const { return schema; }

private:
    TestDatabase() : url("sqlite:" + (folder.Path() / "accounts.sqlite").string()) {}

    explicit TestDatabase(std::string base) : baseUrl(std::move(base)) {
        std::random_device entropy;
        schema = "test_" + std::to_string(entropy()) + "_" + std::to_string(entropy());
        PostgresConnection(baseUrl).Execute(("CREATE SCHEMA " + schema).c_str());
        url = baseUrl + (baseUrl.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema;
    }

    TempFolder folder;
    std::string baseUrl;
    std::string schema;
    std::string url;
};

}  // namespace delvyn::backend::test
