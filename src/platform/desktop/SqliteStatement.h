#pragma once
// One prepared SQLite statement. Values only ever reach SQL as bound parameters (1-based), never by
// pasting them into the statement text. Move-only; finalised on destruction.
#include <cstdint>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace delvyn {

class SqliteStatement {
public:
    enum class StepResult { Row, Done, Error };

    SqliteStatement() = default;
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Valid() const { return statement != nullptr; }

    bool BindInt(int index, int64_t value);
    bool BindDouble(int index, double value);
    bool BindText(int index, std::string_view value);
    bool BindBlob(int index, std::string_view bytes);

    StepResult Step();
    // Runs the statement to its end; true when it finished without error.
    bool Run();

    // Column 0 is the first; the SQLite type of a column (SQLITE_INTEGER ...).
    int ColumnType(int column) const;
    int64_t ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;
    std::string ColumnBlob(int column) const;

    // The error of the last failed call, with SQLite's own text.
    const std::string& Error() const { return error; }
    int ErrorCode() const { return errorCode; }

private:
    bool Check(int rc);

    sqlite3* db = nullptr;
    sqlite3_stmt* statement = nullptr;
    std::string error;
    int errorCode = 0;
};

}  // namespace delvyn
