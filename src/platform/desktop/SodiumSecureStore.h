#pragma once
// The device's encrypted store: each value sealed with libsodium's secretbox (XSalsa20-Poly1305)
// under the device key, with a fresh random nonce per write, in its own table of the settings
// database. The sealed text also carries the key it was stored under, so a sealed value copied to
// another key does not open. A value that does not open (tampered, sealed on another device) reads
// as absent and is logged; nothing here throws into the game.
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

    std::optional<std::string> Get(const std::string& key) const override;
    bool Set(const std::string& key, const std::string& value) override;
    void Delete(const std::string& key) override;

private:
    std::string Seal(const std::string& key, const std::string& value) const;
    std::optional<std::string> Unseal(const std::string& key, const std::string& sealed) const;

    std::shared_ptr<SqliteDatabase> db;
    std::unique_ptr<DeviceKey> deviceKey;
};

}  // namespace delvyn
