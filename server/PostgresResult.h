#pragma once
// The rows of one PostgreSQL query (text format), freed when this object goes away.
#include <cstdint>
#include <optional>
#include <string>

struct pg_result;

namespace delvyn::backend {

class PostgresResult {
public:
    explicit PostgresResult(pg_result* rows) : result(rows) {}
    PostgresResult(PostgresResult&& other) noexcept : result(other.result) { other.result = nullptr; }
    PostgresResult(const PostgresResult&) = delete;
    PostgresResult& operator=(const PostgresResult&) = delete;
    PostgresResult& operator=(PostgresResult&&) = delete;
    ~PostgresResult();

    int Rows() const;
    bool IsNull(int row, int column) const;
    int64_t Int(int row, int column) const;
    std::string Text(int row, int column) const;
    std::optional<std::string> OptionalText(int row, int column) const;

private:
    pg_result* result;
};

}  // namespace delvyn::backend
