#pragma once
// The device's copy of the credential the backend issued with its account (at registration, or at
// a sign-in login on a new device). Kept in the encrypted store beside the player record, together
// with the PlayerID it belongs to, so that it is only ever sent for that account. It is a secret:
// nothing here logs or shows it.
#include <optional>
#include <string>
#include <string_view>

#include "platform/Settings.h"

namespace delvyn {

class CredentialStore {
public:
    static constexpr const char* PLAYER_CREDENTIAL = "PLAYER_CREDENTIAL";
    // Longest credential accepted from an answer; anything longer is not one of ours.
    static constexpr size_t MAX_CREDENTIAL_LENGTH = 128;

    explicit CredentialStore(SecureStore& secureStore) : secure(secureStore) {}

    // The credential of `playerID`; none when the device holds none for that account.
    std::optional<std::string> For(int playerID) const;
    // Keeps `credential` as the one of `playerID`, replacing any other. False (nothing kept) for
    // an id of 0 or less, a credential that could not travel in a header, or a failed write.
    bool Keep(int playerID, const std::string& credential);

    // Printable ASCII without spaces, 1..MAX_CREDENTIAL_LENGTH characters.
    static bool IsWellFormed(std::string_view credential);

private:
    SecureStore& secure;
};

}  // namespace delvyn
