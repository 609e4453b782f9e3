/*
 * Binds values to a prepared statement, steps through its rows and reads columns of the current
 * row. A failed bind or step becomes a std::runtime_error carrying the connection's message.
 */
#include "SqliteStatement.h"

#include <stdexcept>

#include <sqlite3.h>

namespace delvyn::backend {

// The statement is not finalized here: it stays in the connection's cache, which finalizes it.
SqliteStatement::~SqliteStatement() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

void SqliteStatement::Check(int code) const {
    if (code != SQLITE_OK) throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db));
}

SqliteStatement& SqliteStatement::Bind(int index, int64_t value) {
    Check(sqlite3_bind_int64(statement, index, value));
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view value) {
    // SQLITE_TRANSIENT makes SQLite copy the text, so the view may end after this call.
    Check(sqlite3_bind_text64(statement, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    return *this;
}

SqliteStatement& SqliteStatement::BindOptional(int index, const std::optional<std::string>& value) {
    if (!value) {
        Check(sqlite3_bind_null(statement, index));
        return *this;
    }
    return Bind(index, std::string_view(*value));
}

bool SqliteStatement::Step() {
    int code = sqlite3_step(statement);
    if (code == SQLITE_ROW) return true;
    if (code == SQLITE_DONE) return false;
    throw std::runtime_error(std::string("SQLite: ") + sqlite3_errmsg(db));
}

void SqliteStatement::Run() {
    while (Step()) {
    }
}

int64_t SqliteStatement::Int(int column) const { return sqlite3_column_int64(statement, column); }

std::string SqliteStatement::Text(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // A NULL column gives a null pointer and so an empty string; the byte count keeps text with
    // embedded zeros whole.
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

std::optional<std::string> SqliteStatement::OptionalText(int column) const {
    // Tells NULL from empty text, which Text returns alike.
    if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
    return Text(column);
}

}  // namespace delvyn::backend
