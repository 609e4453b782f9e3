/*
 * Typed settings are kept as rows of one table, each tagged with the kind it was written as. The
 * getters go through Find, which hands back a statement standing on the matching row, and turn an
 * empty result into the caller's fallback. The setters pass a small binding function to Write,
 * which runs one upsert in a transaction. The constructor creates the table, so it comes before
 * any read or write.
 */
#include "platform/desktop/SqliteSettingsStore.h"

#include <limits>

#include "common/DebugLog.h"

namespace delvyn {

// The value column has no declared type, so SQLite keeps each integer, real or text as it was
// bound instead of converting it.
SqliteSettingsStore::SqliteSettingsStore(std::shared_ptr<SqliteDatabase> database) : db(std::move(database)) {
    if (!db->Execute("CREATE TABLE IF NOT EXISTS settings ("
                     " key TEXT PRIMARY KEY NOT NULL,"
                     " kind INTEGER NOT NULL,"
                     " value) WITHOUT ROWID")) {
        AddToLog("Could not prepare the settings table: " + db->LastError());
    }
}

// A failed Prepare also ends here: its BindText returns false and Error still holds the message
// from preparing. A missing key gives nullopt without a log line.
std::optional<SqliteStatement> SqliteSettingsStore::Find(const std::string& key, Kind kind) const {
    SqliteStatement query = db->Prepare("SELECT kind, value FROM settings WHERE key = ?1");
    if (!query.BindText(1, key)) {
        AddToLog("Could not read setting " + key + ": " + query.Error());
        return std::nullopt;
    }
    const auto result = query.Step();
    if (result == SqliteStatement::StepResult::Error) AddToLog("Could not read setting " + key + ": " + query.Error());
    // A key saved by SetString has kind 3, so GetInt, which asks for kind 1, gets nullopt and
    // returns its fallback.
    if (result != SqliteStatement::StepResult::Row || query.ColumnInt(0) != static_cast<int>(kind)) return std::nullopt;
    return query;
}

// Ignores the kind, so this can be true for a key whose typed getter still returns the fallback.
bool SqliteSettingsStore::HasKey(const std::string& key) const {
    SqliteStatement query = db->Prepare("SELECT 1 FROM settings WHERE key = ?1");
    return query.BindText(1, key) && query.Step() == SqliteStatement::StepResult::Row;
}

int SqliteSettingsStore::GetInt(const std::string& key, int fallback) const {
    auto row = Find(key, Kind::Int);
    if (!row) return fallback;
    const int64_t value = row->ColumnInt(1);
    // The column holds 64 bits. A stored 3000000000 exceeds the 32-bit maximum of 2147483647 and
    // gives the fallback rather than a wrapped number.
    if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max()) return fallback;
    return static_cast<int>(value);
}

float SqliteSettingsStore::GetFloat(const std::string& key, float fallback) const {
    auto row = Find(key, Kind::Float);
    return row ? static_cast<float>(row->ColumnDouble(1)) : fallback;
}

std::string SqliteSettingsStore::GetString(const std::string& key, const std::string& fallback) const {
    auto row = Find(key, Kind::String);
    return row ? row->ColumnText(1) : fallback;
}

// bindValue must fill parameter 3; the key and kind are bound here. An existing row takes the new
// kind too, so a key can change type.
void SqliteSettingsStore::Write(const std::string& key, Kind kind,
                                const std::function<bool(SqliteStatement&)>& bindValue) {
    std::string error;
    const bool ok = db->InTransaction([&] {
        SqliteStatement upsert = db->Prepare(
            "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3)"
            " ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
        const bool done = upsert.BindText(1, key) && upsert.BindInt(2, static_cast<int>(kind)) && bindValue(upsert) &&
                          upsert.Run();
        if (!done) error = upsert.Error();
        return done;
    });
    // An empty error means the statement itself reported nothing, for example when the transaction
    // could not commit, so the connection's message is logged instead.
    if (!ok) AddToLog("Could not save setting " + key + ": " + (error.empty() ? db->LastError() : error));
}

void SqliteSettingsStore::SetInt(const std::string& key, int value) {
    Write(key, Kind::Int, [value](SqliteStatement& s) { return s.BindInt(3, value); });
}

void SqliteSettingsStore::SetFloat(const std::string& key, float value) {
    Write(key, Kind::Float, [value](SqliteStatement& s) { return s.BindDouble(3, value); });
}

void SqliteSettingsStore::SetString(const std::string& key, const std::string& value) {
    Write(key, Kind::String, [&value](SqliteStatement& s) { return s.BindText(3, value); });
}

// Deleting an absent key removes no rows and still counts as success.
void SqliteSettingsStore::DeleteKey(const std::string& key) {
    std::string error;
    const bool ok = db->InTransaction([&] {
        SqliteStatement erase = db->Prepare("DELETE FROM settings WHERE key = ?1");
        const bool done = erase.BindText(1, key) && erase.Run();
        if (!done) error = erase.Error();
        return done;
    });
    if (!ok) AddToLog("Could not delete setting " + key + ": " + (error.empty() ? db->LastError() : error));
}

}  // namespace delvyn
