#include "PostgresConnection.h"

#include <stdexcept>

#include <libpq-fe.h>

namespace delvyn::backend {

PostgresConnection::PostgresConnection(const std::string& url) : connection(PQconnectdb(url.c_str())) {
    if (!connection || PQstatus(connection) != CONNECTION_OK) {
        std::string message = connection ? PQerrorMessage(connection) : "out of memory";
        PQfinish(connection);
        connection = nullptr;
        while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
        throw std::runtime_error("cannot connect to PostgreSQL: " + message);
    }
    // Notices ("relation already exists, skipping") are not for the server's users.
    PQsetNoticeProcessor(
        connection, [](void*, const char*) {}, nullptr);
}

PostgresConnection::~PostgresConnection() {
    if (connection) PQfinish(connection);
}

void PostgresConnection::Fail(const char* what, pg_result* result) const {
    // The primary message only: details may quote the values of the failed row.
    std::string message = result && PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY)
                              ? PQresultErrorField(result, PG_DIAG_MESSAGE_PRIMARY)
                              : PQerrorMessage(connection);
    if (result) PQclear(result);
    while (!message.empty() && (message.back() == '\n' || message.back() == ' ')) message.pop_back();
    throw std::runtime_error(std::string("PostgreSQL ") + what + ": " + message);
}

void PostgresConnection::Execute(const char* sql) {
    pg_result* result = PQexec(connection, sql);
    ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail("statement", result);
    PQclear(result);
}

PostgresResult PostgresConnection::Query(const std::string& sql, const std::vector<Param>& params) {
    auto it = prepared.find(sql);
    if (it == prepared.end()) {
        std::string name = "delvyn_" + std::to_string(prepared.size());
        pg_result* result = PQprepare(connection, name.c_str(), sql.c_str(), static_cast<int>(params.size()), nullptr);
        if (PQresultStatus(result) != PGRES_COMMAND_OK) Fail("prepare", result);
        PQclear(result);
        it = prepared.emplace(sql, name).first;
    }
    std::vector<const char*> values;
    values.reserve(params.size());
    for (const auto& param : params) values.push_back(param ? param->c_str() : nullptr);
    pg_result* result = PQexecPrepared(connection, it->second.c_str(), static_cast<int>(values.size()), values.data(),
                                       nullptr, nullptr, 0);
    ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK) Fail("query", result);
    return PostgresResult(result);
}

void PostgresConnection::BeginCopy(const char* sql) {
    pg_result* start = PQexec(connection, sql);
    if (PQresultStatus(start) != PGRES_COPY_IN) Fail("copy", start);
    PQclear(start);
}

void PostgresConnection::PutCopyData(const std::string& rows) {
    if (PQputCopyData(connection, rows.data(), static_cast<int>(rows.size())) != 1) Fail("copy", nullptr);
}

void PostgresConnection::EndCopy() {
    if (PQputCopyEnd(connection, nullptr) != 1) Fail("copy", nullptr);
    pg_result* result = PQgetResult(connection);
    ExecStatusType status = PQresultStatus(result);
    while (pg_result* rest = PQgetResult(connection)) PQclear(rest);
    if (status != PGRES_COMMAND_OK) Fail("copy", result);
    PQclear(result);
}

bool PostgresConnection::Broken() const { return PQstatus(connection) != CONNECTION_OK; }

}  // namespace delvyn::backend
