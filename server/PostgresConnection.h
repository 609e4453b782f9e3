#pragma once
// One PostgreSQL connection (libpq) with its prepared statements. Every query with values goes
// through Query, which sends the values as parameters, never inside the SQL text.
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "PostgresResult.h"

struct pg_conn;

namespace delvyn::backend {

class PostgresConnection {
public:
    using Param = std::optional<std::string>;  // nothing = SQL NULL

    // Throws std::runtime_error (without the URL, which may hold a password) when it cannot connect.
    explicit PostgresConnection(const std::string& url);
    PostgresConnection(const PostgresConnection&) = delete;
    PostgresConnection& operator=(const PostgresConnection&) = delete;
    ~PostgresConnection();

    static Param Value(int64_t number) { return std::to_string(number); }

    // Statements without parameters (schema, transactions).
    void Execute(const char* sql);
    // A statement prepared once per connection, run with `params`.
    PostgresResult Query(const std::string& sql, const std::vector<Param>& params);
    // COPY ... FROM STDIN: start it, send rows in COPY's text format in any number of pieces, end it.
    void BeginCopy(const char* sql);
    void PutCopyData(const std::string& rows);
    void EndCopy();
    // The connection was lost; it must not go back to the pool.
    bool Broken() const;

private:
    [[noreturn]] void Fail(const char* what, pg_result* result) const;

    pg_conn* connection = nullptr;
    std::unordered_map<std::string, std::string> prepared;  // SQL to statement name
};

}  // namespace delvyn::backend
