#pragma once
// Plain settings kept in memory, for tests and headless runs without a data folder. Typed like the
// device store: reading a key as another type than it was written gives the fallback.
#include <map>
#include <string>
#include <variant>

#include "platform/Settings.h"

namespace delvyn {

class MemoryKeyValueStore : public KeyValueStore {
public:
    bool HasKey(const std::string& key) const override { return values.count(key) > 0; }
    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    void SetInt(const std::string& key, int value) override { values[key] = value; }
    void SetFloat(const std::string& key, float value) override { values[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { values[key] = value; }
    void DeleteKey(const std::string& key) override { values.erase(key); }

    size_t Count() const { return values.size(); }
    void Clear() { values.clear(); }

private:
    template <class T>
    T Read(const std::string& key, const T& fallback) const;

    std::map<std::string, std::variant<int, float, std::string>> values;
};

}  // namespace delvyn
