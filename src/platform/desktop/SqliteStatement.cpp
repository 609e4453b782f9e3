/*
 * Wraps the life of one prepared statement: compile, bind, step through rows, read columns,
 * finalise. SQLite result codes for preparing, binding and stepping pass through Check, which
 * keeps the text of a failure. After a failed prepare the statement pointer is null; binds then
 * return false and Step returns Error, so a caller can chain calls and look at Error once at the
 * end.
 */
#include "platform/desktop/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace delvyn {

// The length is passed along, so the text needs no terminating zero. SQLite compiles just the
// first statement in it; the null last argument discards where the rest begins.
SqliteStatement::SqliteStatement(sqlite3* database, std::string_view sql) : db(database) {
    const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &statement, nullptr);
    if (rc != SQLITE_OK) {
        Check(rc);
        sqlite3_finalize(statement);
        statement = nullptr;
    }
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement); }

// The source is left with a null statement, which sqlite3_finalize ignores, so the handle is
// released once. Bindings and the current row travel with the handle.
SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db(std::exchange(other.db, nullptr)),
      statement(std::exchange(other.statement, nullptr)),
      error(std::move(other.error)),
      errorCode(other.errorCode) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // The statement held so far is released first, or its handle would leak when overwritten.
        sqlite3_finalize(statement);
        db = std::exchange(other.db, nullptr);
        statement = std::exchange(other.statement, nullptr);
        error = std::move(other.error);
        errorCode = other.errorCode;
    }
    return *this;
}

// Row and Done are successes too. A success leaves an earlier error in place. The connection's
// message is copied at once because a later call on the same connection may replace it.
bool SqliteStatement::Check(int rc) {
    if (rc == SQLITE_OK || rc == SQLITE_ROW || rc == SQLITE_DONE) return true;
    errorCode = rc;
    error = std::string(sqlite3_errstr(rc));
    if (db) error += std::string(": ") + sqlite3_errmsg(db);
    return false;
}

bool SqliteStatement::BindInt(int index, int64_t value) {
    return statement && Check(sqlite3_bind_int64(statement, index, value));
}

bool SqliteStatement::BindDouble(int index, double value) {
    return statement && Check(sqlite3_bind_double(statement, index, value));
}

// SQLITE_TRANSIENT makes SQLite copy the text during the call, so the caller's buffer may go away
// before Step.
bool SqliteStatement::BindText(int index, std::string_view value) {
    return statement &&
           Check(sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
}

bool SqliteStatement::BindBlob(int index, std::string_view bytes) {
    // A zero-length blob still has to be a blob, not NULL: bind through zeroblob.
    if (!statement) return false;
    if (bytes.empty()) return Check(sqlite3_bind_zeroblob(statement, index, 0));
    return Check(sqlite3_bind_blob64(statement, index, bytes.data(), bytes.size(), SQLITE_TRANSIENT));
}

SqliteStatement::StepResult SqliteStatement::Step() {
    // Leaves error untouched, so the message from the failed prepare is still there to report.
    if (!statement) return StepResult::Error;
    const int rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) return StepResult::Row;
    if (rc == SQLITE_DONE) return StepResult::Done;
    Check(rc);
    return StepResult::Error;
}

bool SqliteStatement::Run() {
    StepResult result = Step();
    while (result == StepResult::Row) result = Step();
    return result == StepResult::Done;
}

int SqliteStatement::ColumnType(int column) const { return sqlite3_column_type(statement, column); }

int64_t SqliteStatement::ColumnInt(int column) const { return sqlite3_column_int64(statement, column); }

double SqliteStatement::ColumnDouble(int column) const { return sqlite3_column_double(statement, column); }

// Reading the text comes before asking for its size, since the first call may convert the value
// and the size must be that of the converted text. Using the size keeps embedded zero bytes. NULL
// reads as an empty string.
std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return text ? std::string(text, static_cast<size_t>(size)) : std::string();
}

// SQLite returns a null pointer for a zero-length blob as well as for NULL, so both read as an
// empty string.
std::string SqliteStatement::ColumnBlob(int column) const {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
    const int size = sqlite3_column_bytes(statement, column);
    return bytes ? std::string(bytes, static_cast<size_t>(size)) : std::string();
}

}  // namespace delvyn
