/*
 * Seals values under the device key and keeps them in two tables, the current value and the one
 * before it. Set goes through Frame and Seal and moves the old row to the previous table; Open
 * goes through ReadSealed, Unseal and Unframe. Seal and Unseal use the device key unchecked, so
 * their callers test for it first. At startup SealedUnderAnotherKey has to be asked before
 * MarkKey, which replaces the evidence it looks at.
 */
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
    // Reserving the full size keeps the string from growing on the way, which would leave pieces
    // of plain text in freed memory that Wipe cannot reach.
    framed.reserve(LENGTH_BYTES + key.size() + value.size());
    for (int shift = 24; shift >= 0; shift -= 8) framed.push_back(static_cast<char>((length >> shift) & 0xFF));
    framed += key;
    framed += value;
    return framed;
}

std::optional<std::string> Unframe(const std::string& key, const std::string& framed) {
    if (framed.size() < LENGTH_BYTES) return std::nullopt;
    uint32_t length = 0;
    // The cast stops a byte of 0x80 or more from being sign-extended into the higher bits.
    for (size_t i = 0; i < LENGTH_BYTES; ++i) length = (length << 8) | static_cast<unsigned char>(framed[i]);
    // A frame too short to hold the key compares unequal, so the substr below cannot start past
    // the end.
    if (length != key.size() || framed.compare(LENGTH_BYTES, key.size(), key) != 0) return std::nullopt;
    return framed.substr(LENGTH_BYTES + key.size());
}

// Overwrites the characters but keeps the length; the string holds zeros afterwards.
void Wipe(std::string& text) { sodium_memzero(text.data(), text.size()); }

// A table name cannot be a bound parameter, so it is joined into the SQL; that is harmless because
// it is one of these two literals.
const char* TableOf(SecureStore::Generation generation) {
    return generation == SecureStore::Generation::Current ? "sealed_values" : "sealed_previous";
}
}  // namespace

// The database must not be null. The tables are prepared even without a key, so the store can
// still tell that something is sealed in it.
SodiumSecureStore::SodiumSecureStore(std::shared_ptr<SqliteDatabase> database, std::unique_ptr<DeviceKey> key)
    : db(std::move(database)), deviceKey(std::move(key)) {
    // Without a working libsodium the key is dropped, so the checks for a missing key cover this
    // case too.
    if (sodium_init() < 0) deviceKey.reset();
    if (!deviceKey) AddToLog("The encrypted store has no device key: nothing can be read or saved in it");
    if (!db->Execute("CREATE TABLE IF NOT EXISTS sealed_values ("
                     " key TEXT PRIMARY KEY NOT NULL,"
                     " sealed BLOB NOT NULL) WITHOUT ROWID")) {
        AddToLog("Could not prepare the encrypted store's table: " + db->LastError());
    }
    if (!db->Execute("CREATE TABLE IF NOT EXISTS sealed_previous ("
                     " key TEXT PRIMARY KEY NOT NULL,"
                     " sealed BLOB NOT NULL) WITHOUT ROWID")) {
        AddToLog("Could not prepare the encrypted store's previous generation: " + db->LastError());
    }
}

// The result is the nonce (24 bytes), the authentication tag (16) and the cipher text, so a 9-byte
// frame becomes 49 bytes. The nonce is not secret; Unseal reads it back from the front.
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
    // Guards the subtractions below, which would wrap around on a shorter text. Exactly 40 bytes
    // passes, but its frame is empty and Unframe turns it down.
    if (sealed.size() < crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES) return std::nullopt;
    const auto* in = reinterpret_cast<const unsigned char*>(sealed.data());
    const size_t cipherSize = sealed.size() - crypto_secretbox_NONCEBYTES;
    std::string framed(cipherSize - crypto_secretbox_MACBYTES, '\0');
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(framed.data()), in + crypto_secretbox_NONCEBYTES,
                                   cipherSize, in, deviceKey->Bytes()) != 0) {
        return std::nullopt;
    }
    std::optional<std::string> value = Unframe(key, framed);
    // Unframe has copied the value out, so the frame can be cleared. The returned copy is the
    // caller's to wipe.
    Wipe(framed);
    return value;
}

// An absent row and a failed read both come back empty; the caller cannot tell them apart.
std::optional<std::string> SodiumSecureStore::ReadSealed(const std::string& key, Generation generation) const {
    SqliteStatement query = db->Prepare(std::string("SELECT sealed FROM ") + TableOf(generation) + " WHERE key = ?1");
    if (!query.BindText(1, key)) return std::nullopt;
    const auto result = query.Step();
    if (result == SqliteStatement::StepResult::Error) {
        AddToLog("Could not read encrypted value " + key + ": " + query.Error());
        return std::nullopt;
    }
    if (result != SqliteStatement::StepResult::Row) return std::nullopt;
    return query.ColumnBlob(0);
}

// Reads the one generation asked for and does not fall back to the other. A missing row gives a
// default SealedValue; a row that exists while there is no device key counts as Damaged.
SealedValue SodiumSecureStore::Open(const std::string& key, Generation generation) const {
    std::optional<std::string> sealed = ReadSealed(key, generation);
    if (!sealed) return {};
    std::optional<std::string> value = deviceKey ? Unseal(key, *sealed) : std::nullopt;
    if (!value) {
        AddToLog("Encrypted value " + key + (generation == Generation::Previous ? " (previous generation)" : "") +
                 " does not open with this device's key");
        return SealedValue{StoredOutcome::Damaged, {}};
    }
    return SealedValue{StoredOutcome::Opened, std::move(*value)};
}

bool SodiumSecureStore::SealedUnderAnotherKey() const {
    // When the key check exists it alone decides, however many other values are damaged.
    if (std::optional<std::string> check = ReadSealed(KEY_CHECK, Generation::Current)) {
        return !deviceKey || !Unseal(KEY_CHECK, *check);
    }
    SqliteStatement query = db->Prepare("SELECT key, sealed FROM sealed_values");
    bool any = false;
    // One value that opens proves the key right: if the first of three is damaged and the second
    // opens, the answer is false. An empty table also gives false, since nothing was sealed under
    // another key.
    while (query.Step() == SqliteStatement::StepResult::Row) {
        any = true;
        if (!deviceKey) return true;
        std::optional<std::string> value = Unseal(query.ColumnText(0), query.ColumnBlob(1));
        if (value) {
            Wipe(*value);
            return false;
        }
    }
    return any;
}

void SodiumSecureStore::MarkKey() {
    if (!deviceKey) return;
    // A check that already opens is left as it is, so repeated calls do not write. One sealed
    // under another key is overwritten, and Set does not keep it as a previous value because it no
    // longer opens.
    if (std::optional<std::string> check = ReadSealed(KEY_CHECK, Generation::Current);
        check && Unseal(KEY_CHECK, *check)) {
        return;
    }
    Set(KEY_CHECK, KEY_CHECK);
}

int SodiumSecureStore::Salvage(SqliteDatabase& damaged) {
    if (!deviceKey) return 0;
    int saved = 0;
    // Each table has its own scan, so damage that ends the first does not prevent the second.
    for (Generation generation : {Generation::Current, Generation::Previous}) {
        // Rows are read until the first damaged page stops the scan; each must open to count.
        SqliteStatement scan = damaged.Prepare(std::string("SELECT key, sealed FROM ") + TableOf(generation));
        while (scan.Step() == SqliteStatement::StepResult::Row) {
            const std::string key = scan.ColumnText(0);
            const std::string sealed = scan.ColumnBlob(1);
            std::optional<std::string> opened = Unseal(key, sealed);
            // Opening proves that the row is intact, belongs to this key and was stored under this
            // name. The sealed bytes are then copied as they are, without sealing again.
            if (!opened) continue;
            Wipe(*opened);
            SqliteStatement insert = db->Prepare(std::string("INSERT OR IGNORE INTO ") + TableOf(generation) +
                                                 " (key, sealed) VALUES (?1, ?2)");
            if (insert.BindText(1, key) && insert.BindBlob(2, sealed) && insert.Run()) ++saved;
        }
    }
    return saved;
}

bool SodiumSecureStore::Set(const std::string& key, const std::string& value) {
    if (!deviceKey) {
        AddToLog("Could not save encrypted value " + key + ": no device key");
        return false;
    }
    const std::string sealed = Seal(key, value);
    // The value being replaced becomes the previous generation, in the same transaction, but only
    // when it still opens: a damaged one must not push out the good one before it.
    std::optional<std::string> replaced = ReadSealed(key, Generation::Current);
    if (replaced) {
        std::optional<std::string> opened = Unseal(key, *replaced);
        if (opened) {
            Wipe(*opened);
        } else {
            replaced.reset();
        }
    }
    std::string error;
    const bool ok = db->InTransaction([&] {
        if (replaced) {
            SqliteStatement keep = db->Prepare(
                "INSERT INTO sealed_previous (key, sealed) VALUES (?1, ?2)"
                " ON CONFLICT (key) DO UPDATE SET sealed = excluded.sealed");
            if (!(keep.BindText(1, key) && keep.BindBlob(2, *replaced) && keep.Run())) {
                // Copied here because the rollback that follows would change the database's last
                // error.
                error = keep.Error();
                return false;
            }
        }
        SqliteStatement upsert = db->Prepare(
            "INSERT INTO sealed_values (key, sealed) VALUES (?1, ?2)"
            " ON CONFLICT (key) DO UPDATE SET sealed = excluded.sealed");
        const bool done = upsert.BindText(1, key) && upsert.BindBlob(2, sealed) && upsert.Run();
        if (!done) error = upsert.Error();
        return done;
    });
    // The text is empty when the work did not run, for instance because BEGIN could not get the
    // lock; the database then supplies the reason.
    if (!ok) AddToLog("Could not save encrypted value " + key + ": " + (error.empty() ? db->LastError() : error));
    return ok;
}

void SodiumSecureStore::Delete(const std::string& key) {
    std::string error;
    const bool ok = db->InTransaction([&] {
        // Both generations go in one transaction, so a failure cannot leave the old value behind
        // on its own. A key that was not stored is no error.
        for (Generation generation : {Generation::Current, Generation::Previous}) {
            SqliteStatement erase = db->Prepare(std::string("DELETE FROM ") + TableOf(generation) + " WHERE key = ?1");
            if (!(erase.BindText(1, key) && erase.Run())) {
                error = erase.Error();
                return false;
            }
        }
        return true;
    });
    if (!ok) AddToLog("Could not delete encrypted value " + key + ": " + (error.empty() ? db->LastError() : error));
}

}  // namespace delvyn
