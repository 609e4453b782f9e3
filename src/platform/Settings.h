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

// What a read of a kept secret found. Damaged: something is stored there but does not open
// (tampered, flipped on disk, sealed under another key), which is not the same as never saved.
enum class StoredOutcome { Opened, Absent, Damaged };

struct SealedValue {
    StoredOutcome outcome = StoredOutcome::Absent;
    std::string value;  // only when Opened

    bool Opened() const { return outcome == StoredOutcome::Opened; }
};

class SecureStore {
public:
    // Each key keeps one generation back: the value the latest Set replaced, so that a damaged
    // value can fall back to the one saved before it.
    enum class Generation { Current, Previous };

    virtual ~SecureStore() = default;
    virtual SealedValue Open(const std::string& key, Generation generation = Generation::Current) const = 0;
    // One atomic write: afterwards the store holds the old pair (value, previous) or the new one,
    // never a torn one. The replaced value becomes the previous generation only when it still
    // opens, so a damaged value never pushes out a good older one.
    virtual bool Set(const std::string& key, const std::string& value) = 0;
    // Removes both generations.
    virtual void Delete(const std::string& key) = 0;

    // The current value when it opens; absent and damaged alike read as none.
    std::optional<std::string> Get(const std::string& key) const {
        SealedValue sealed = Open(key);
        if (!sealed.Opened()) return std::nullopt;
        return std::move(sealed.value);
    }
};

}  // namespace delvyn
