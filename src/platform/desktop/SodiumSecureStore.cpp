#include "platform/desktop/SodiumSecureStore.h"

#include <sodium.h>

#include <cstdint>

#include "common/DebugLog.h"

namespace delvyn {

namespace {
constexpr size_t LENGTH_BYTES = 4;

// The plain text sealed for one entry: the entry's key length (4 bytes, big-endian), its key, its value.
std::string Frame(const std::string& key, const std::string& value) {
    const auto length = static_cast<uint32_t>(key.size());
    std::string framed;
    framed.reserve(LENGTH_BYTES + key.size() + value.size());
    for (int shift = 24; shift >= 0; shift -= 8) framed.push_back(static_cast<char>((length >> shift) & 0xFF));
    framed += key;
    framed += value;
    return framed;
}

std::optional<std::string> Unframe(const std::string& key, const std::string& framed) {
    if (framed.size() < LENGTH_BYTES) return std::nullopt;
    uint32_t length = 0;
    for (size_t i = 0; i < LENGTH_BYTES; ++i) length = (length << 8) | static_cast<unsigned char>(framed[i]);
    if (length != key.size() || framed.compare(LENGTH_BYTES, key.size(), key) != 0) return std::nullopt;
    return framed.substr(LENGTH_BYTES + key.size());
}

void Wipe(std::string& text) { sodium_memzero(text.data(), text.size()); }
}  // namespace

SodiumSecureStore::SodiumSecureStore(std::shared_ptr<SqliteDatabase> database, std::unique_ptr<DeviceKey> key)
    : db(std::move(database)), deviceKey(std::move(key)) {
    if (sodium_init() < 0) deviceKey.reset();
    if (!deviceKey) AddToLog("The encrypted store has no device key: nothing can be read or saved in it");
    if (!db->Execute("CREATE TABLE IF NOT EXISTS sealed_values ("
                     " key TEXT PRIMARY KEY NOT NULL,"
                     " sealed BLOB NOT NULL) WITHOUT ROWID")) {
        AddToLog("Could not prepare the encrypted store's table: " + db->LastError());
    }
}

std::string SodiumSecureStore::Seal(const std::string& key, const std::string& value) const {
    std::string framed = Frame(key, value);
    std::string sealed(crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + framed.size(), '\0');
    auto* out = reinterpret_cast<unsigned char*>(sealed.data());
    randombytes_buf(out, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(out + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(framed.data()),
                          framed.size(), out, deviceKey->Bytes());
    Wipe(framed);
    return sealed;
}

std::optional<std::string> SodiumSecureStore::Unseal(const std::string& key, const std::string& sealed) const {
    if (sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    const auto* in = reinterpret_cast<const unsigned char*>(sealed.data());
    const size_t cipherSize = sealed.size() - crypto_secretbox_NONCEBYTES;
    std::string framed(cipherSize - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(framed.data()), in + crypto_secretbox_NONCEBYTES,
                                   cipherSize, in, deviceKey->Bytes()) != 0) {
        return std::nullopt;
    }
    std::optional<std::string> value = Unframe(key, framed);
    Wipe(framed);
    return value;
}

std::optional<std::string> SodiumSecureStore::Get(const std::string& key) const {
    if (!deviceKey) return std::nullopt;
    SqliteStatement query = db->Prepare("SELECT sealed FROM sealed_values WHERE key = ?1");
    if (!query.BindText(1, key)) return std::nullopt;
    const auto result = query.Step();
    if (result == SqliteStatement::StepResult::Error) {
        AddToLog("Could not read encrypted value " + key + ": " + query.Error());
        return std::nullopt;
    }
    if (result != SqliteStatement::StepResult::Row) return std::nullopt;
    std::optional<std::string> value = Unseal(key, query.ColumnBlob(0));
    if (!value) AddToLog("Encrypted value " + key + " does not open with this device's key; treating it as absent");
    return value;
}

bool SodiumSecureStore::Set(const std::string& key, const std::string& value) {
    if (!deviceKey) {
        AddToLog("Could not save encrypted value " + key + ": no device key");
        return false;
    }
    const std::string sealed = Seal(key, value);
    std::string error;
    const bool ok = db->InTransaction([&] {
        SqliteStatement upsert = db->Prepare(
            "INSERT INTO sealed_values (key, sealed) VALUES (?1, ?2)"
            " ON CONFLICT (key) DO UPDATE SET sealed = excluded.sealed");
        const bool done = upsert.BindText(1, key) && upsert.BindBlob(2, sealed) && upsert.Run();
        if (!done) error = upsert.Error();
        return done;
    });
    if (!ok) AddToLog("Could not save encrypted value " + key + ": " + (error.empty() ? db->LastError() : error));
    return ok;
}

void SodiumSecureStore::Delete(const std::string& key) {
    std::string error;
    const bool ok = db->InTransaction([&] {
        SqliteStatement erase = db->Prepare("DELETE FROM sealed_values WHERE key = ?1");
        const bool done = erase.BindText(1, key) && erase.Run();
        if (!done) error = erase.Error();
        return done;
    });
    if (!ok) AddToLog("Could not delete encrypted value " + key + ": " + (error.empty() ? db->LastError() : error));
}

}  // namespace delvyn
