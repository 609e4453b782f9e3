#pragma once
// The device's copy of the credential the backend issued with its account (at registration, or at
// a sign-in login on a new device), together with the PlayerID it belongs to, so that it is only
// ever sent for that account. Kept twice: in the encrypted store beside the player record, and in
// the account keyring apart from the settings file and the device key, so that the account
// survives the loss of either; each copy mends the other when one is found missing or damaged.
// It is a secret: nothing here logs or shows it.
#include <optional>
#include <string>
#include <string_view>

#include "platform/AccountKeyring.h"
#include "platform/Settings.h"

namespace delvyn {

class CredentialStore {
public:
    static constexpr const char* PLAYER_CREDENTIAL = "PLAYER_CREDENTIAL";
    // Longest credential accepted from an answer; anything longer is not one of ours.
    static constexpr size_t MAX_CREDENTIAL_LENGTH = 128;

    // Without a keyring the credential lives only in the encrypted store.
    explicit CredentialStore(SecureStore& secureStore, AccountKeyring* accountKeyring = nullptr)
        : secure(secureStore), keyring(accountKeyring) {}

    // The credential of `playerID`; none when the device holds none for that account.
    std::optional<std::string> For(int playerID) const;
    // Keeps `credential` as the one of `playerID`, replacing any other. False (nothing kept) for
    // an id of 0 or less, a credential that could not travel in a header, or when neither copy
    // could be written.
    bool Keep(int playerID, const std::string& credential);
    // The account this device holds a credential for, from whichever copy still reads; none when
    // the device never had one or both copies are lost.
    std::optional<int> RememberedPlayer() const;
    // Rewrites a missing or damaged copy from the one that still reads (the encrypted store's
    // wins when both read and differ: it is written together with the player record).
    void Mend();

    // Printable ASCII without spaces, 1..MAX_CREDENTIAL_LENGTH characters.
    static bool IsWellFormed(std::string_view credential);

private:
    std::optional<AccountKey> Sealed() const;
    std::optional<AccountKey> FromKeyring() const;

    SecureStore& secure;
    AccountKeyring* keyring;
};

}  // namespace delvyn
