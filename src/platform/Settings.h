#pragma once
// Device-side key-value storage: plain settings (flags, counters, volumes, the offline content copy)
// and an encrypted store for strings (the player record, credentials). Neither is ever sent anywhere.
#include <optional>
#include <string>

namespace delvyn {

class KeyValueStore {
public:
    virtual ~KeyValueStore() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
};

class SecureStore {
public:
    virtual ~SecureStore() = default;
    // Absent, or present but failing to unseal (tampered, another device's key): nullopt.
    virtual std::optional<std::string> Get(const std::string& key) const = 0;
    // One atomic write: afterwards the store holds the old value or the new one, never a torn one.
    virtual bool Set(const std::string& key, const std::string& value) = 0;
    virtual void Delete(const std::string& key) = 0;
};

}  // namespace delvyn
