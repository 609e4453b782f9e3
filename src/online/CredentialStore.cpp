#include "online/CredentialStore.h"

#include "common/DebugLog.h"
#include "platform/Json.h"

namespace delvyn {

std::optional<std::string> CredentialStore::For(int playerID) const {
    if (playerID <= 0) return std::nullopt;
    std::optional<std::string> text = secure.Get(PLAYER_CREDENTIAL);
    if (!text) return std::nullopt;
    std::optional<Json> stored = ParseJson(*text);
    if (!stored || !stored->is_object()) return std::nullopt;
    auto id = stored->find("PlayerID");
    auto credential = stored->find("Credential");
    if (id == stored->end() || !id->is_number_integer() || id->get<long long>() != playerID) return std::nullopt;
    if (credential == stored->end() || !credential->is_string()) return std::nullopt;
    std::string value = credential->get<std::string>();
    if (!IsWellFormed(value)) return std::nullopt;
    return value;
}

bool CredentialStore::Keep(int playerID, const std::string& credential) {
    if (playerID <= 0 || !IsWellFormed(credential)) {
        AddToLog("CREDENTIAL NOT KEPT: NOT A VALID ACCOUNT CREDENTIAL");
        return false;
    }
    OrderedJson stored = {{"PlayerID", playerID}, {"Credential", credential}};
    if (!secure.Set(PLAYER_CREDENTIAL, ToJsonText(stored))) {
        AddToLog("UNABLE TO SAVE THE ACCOUNT CREDENTIAL");
        return false;
    }
    return true;
}

bool CredentialStore::IsWellFormed(std::string_view credential) {
    if (credential.empty() || credential.size() > MAX_CREDENTIAL_LENGTH) return false;
    for (char c : credential) {
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

}  // namespace delvyn
