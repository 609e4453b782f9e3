/*
 * Keeps one account's id and credential in up to two places and reads them back only when they
 * check out. Sealed and FromKeyring each turn a missing, unreadable or malformed copy into none,
 * so the other methods need only ask whether a copy is there. Look-ups prefer the encrypted copy
 * and take the keyring's as second choice. Keep writes both, and Mend brings them back into line.
 */
#include "online/CredentialStore.h"

#include <cstdint>

#include "common/DebugLog.h"
#include "platform/Json.h"

namespace delvyn {

std::optional<AccountKey> CredentialStore::Sealed() const {
    std::optional<std::string> text = secure.Get(PLAYER_CREDENTIAL);
    if (!text) return std::nullopt;
    std::optional<Json> stored = ParseJson(*text);
    if (!stored || !stored->is_object()) return std::nullopt;
    auto id = stored->find("PlayerID");
    auto credential = stored->find("Credential");
    if (id == stored->end() || !id->is_number_integer() || credential == stored->end() || !credential->is_string()) {
        return std::nullopt;
    }
    const long long playerID = id->get<long long>();
    AccountKey account{static_cast<int>(playerID), credential->get<std::string>()};
    // The range is tested on the 64-bit value: 4294967297 would narrow to 1 and pass for another
    // account's id.
    if (playerID <= 0 || playerID > INT32_MAX || !IsWellFormed(account.Credential)) return std::nullopt;
    return account;
}

std::optional<AccountKey> CredentialStore::FromKeyring() const {
    if (!keyring) return std::nullopt;
    KeyringRead read = keyring->Read();
    if (read.outcome != StoredOutcome::Opened || read.account.PlayerID <= 0 || !IsWellFormed(read.account.Credential)) {
        return std::nullopt;
    }
    return read.account;
}

std::optional<std::string> CredentialStore::For(int playerID) const {
    if (playerID <= 0) return std::nullopt;
    // A copy that reads but belongs to another player does not end the search; the second may
    // still match.
    for (const std::optional<AccountKey>& copy : {Sealed(), FromKeyring()}) {
        if (copy && copy->PlayerID == playerID) return copy->Credential;
    }
    return std::nullopt;
}

std::optional<int> CredentialStore::RememberedPlayer() const {
    if (std::optional<AccountKey> sealed = Sealed()) return sealed->PlayerID;
    if (std::optional<AccountKey> kept = FromKeyring()) return kept->PlayerID;
    return std::nullopt;
}

bool CredentialStore::Keep(int playerID, const std::string& credential) {
    if (playerID <= 0 || !IsWellFormed(credential)) {
        AddToLog("CREDENTIAL NOT KEPT: NOT A VALID ACCOUNT CREDENTIAL");
        return false;
    }
    OrderedJson stored = {{"PlayerID", playerID}, {"Credential", credential}};
    const bool sealed = secure.Set(PLAYER_CREDENTIAL, ToJsonText(stored));
    if (!sealed) AddToLog("UNABLE TO SAVE THE ACCOUNT CREDENTIAL");
    const bool kept = !keyring || keyring->Write(AccountKey{playerID, credential});
    if (!kept) AddToLog("UNABLE TO SAVE THE ACCOUNT CREDENTIAL TO THE KEYRING");
    // Without a keyring `kept` is true with nothing written, hence the extra test: success needs
    // one real write.
    return sealed || (keyring && kept);
}

void CredentialStore::Mend() {
    if (!keyring) return;
    std::optional<AccountKey> sealed = Sealed();
    std::optional<AccountKey> kept = FromKeyring();
    // Also true when the keyring copy is missing, since an empty optional differs from a filled
    // one.
    if (sealed && sealed != kept) {
        AddToLog("ACCOUNT KEYRING REWRITTEN FROM THE ENCRYPTED STORE");
        keyring->Write(*sealed);
    } else if (!sealed && kept) {
        AddToLog("ACCOUNT CREDENTIAL RESTORED FROM THE KEYRING");
        OrderedJson stored = {{"PlayerID", kept->PlayerID}, {"Credential", kept->Credential}};
        secure.Set(PLAYER_CREDENTIAL, ToJsonText(stored));
    }
}

bool CredentialStore::IsWellFormed(std::string_view credential) {
    if (credential.empty() || credential.size() > MAX_CREDENTIAL_LENGTH) return false;
    for (char c : credential) {
        // Where char is signed, bytes above 127 are negative and fail the first test; where it is
        // unsigned they fail the second.
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

}  // namespace delvyn
