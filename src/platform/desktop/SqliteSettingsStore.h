#pragma once
// The device's plain settings: typed values (integer, float, string) in one table of the settings
// database. Each write is its own transaction. Reading a key as another type than it was written
// gives the fallback. Failures are logged and read as the fallback; they never stop the game.
#include <memory>
#include <optional>
#include <string>

#include "platform/Settings.h"
#include "platform/desktop/SqliteDatabase.h"

namespace delvyn {

class SqliteSettingsStore : public KeyValueStore {
public:
    explicit SqliteSettingsStore(std::shared_ptr<SqliteDatabase> database);

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;

private:
    enum class Kind { Int = 1, Float = 2, String = 3 };

    // The row's statement positioned on the key's value when it holds that kind.
    std::optional<SqliteStatement> Find(const std::string& key, Kind kind) const;
    void Write(const std::string& key, Kind kind, const std::function<bool(SqliteStatement&)>& bindValue);

    std::shared_ptr<SqliteDatabase> db;
};

}  // namespace delvyn
