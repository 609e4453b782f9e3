#include "PostgresResult.h"

#include <cstdlib>

#include <libpq-fe.h>

namespace delvyn::backend {

PostgresResult::~PostgresResult() {
    if (result) PQclear(result);
}

int PostgresResult::Rows() const { return PQntuples(result); }

bool PostgresResult::IsNull(int row, int column) const { return PQgetisnull(result, row, column) != 0; }

int64_t PostgresResult::Int(int row, int column) const {
    return std::strtoll(PQgetvalue(result, row, column), nullptr, 10);
}

std::string PostgresResult::Text(int row, int column) const {
    return std::string(PQgetvalue(result, row, column), static_cast<size_t>(PQgetlength(result, row, column)));
}

std::optional<std::string> PostgresResult::OptionalText(int row, int column) const {
    if (IsNull(row, column)) return std::nullopt;
    return Text(row, column);
}

}  // namespace delvyn::backend
