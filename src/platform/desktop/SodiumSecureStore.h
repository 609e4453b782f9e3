#pragma once
// The device's encrypted store: each value sealed with libsodium's secretbox (XSalsa20-Poly1305)
// under the device key, with a fresh random nonce per write, in its own table of the settings
// database. The sealed text also carries the key it was stored under, so a sealed value copied to
// another key does not open. Each key keeps one generation back in a table of its own (a damaged
// page of one table cannot take both). A value that does not open (tampered, flipped on disk,
// sealed under another key) reads as damaged and is logged; nothing here throws into the game.
#include <memory>
#include <optional>
#include <string>

#include "platform/Settings.h"
#include "platform/desktop/DeviceKey.h"
#include "platform/desktop/SqliteDatabase.h"

namespace delvyn {

class SodiumSecureStore : public SecureStore {
public:
    // Without a key (it could not be read or created) every Get is absent and every Set fails.
    SodiumSecureStore(std::shared_ptr<SqliteDatabase> database, std::unique_ptr<DeviceKey> deviceKey);

    SealedValue Open(const std::string& key, Generation generation = Generation::Current) const override;
    bool Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;

    // A known value sealed once under the key, so that a key that no longer matches is told
    // apart from one damaged value.
    static constexpr const char* KEY_CHECK = "DEVICE_KEY_CHECK";

    // The values here were sealed under another key than this one (the device key was damaged,
    // replaced or lost): the key check does not open, or, in a store without one, something is
    // sealed and not one current value opens.
    bool SealedUnderAnotherKey() const;
    // Seals the key check under this key (once the caller has noted what SealedUnderAnotherKey said).
    void MarkKey();
    // Copies every value of a damaged settings file that still reads and opens with this key
    // (both generations) into this store, without replacing what this store holds. Returns how
    // many were brought back.
    int Salvage(SqliteDatabase& damaged);

private:
    std::string Seal(const std::string& key, const std::string& value) const;
    std::optional<std::string> Unseal(const std::string& key, const std::string& sealed) const;
    // The stored text of one generation, or none (logged when the read failed).
    std::optional<std::string> ReadSealed(const std::string& key, Generation generation) const;

    std::shared_ptr<SqliteDatabase> db;
    std::unique_ptr<DeviceKey> deviceKey;
};

}  // namespace delvyn
