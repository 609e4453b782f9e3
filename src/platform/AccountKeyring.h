#pragma once
// The account this device plays, kept apart from the settings file and the device key: its
// PlayerID and the credential the backend issued. Either of those can be lost or damaged and the
// device can still log in to its account and bring the progress back from the backend. A desktop
// keeps it in a small file of its own with an integrity check (AccountKeyFile); a phone build
// would keep it in the platform keystore. The credential is a secret: nothing here logs it.
#include <optional>
#include <string>

#include "platform/Settings.h"

namespace delvyn {

struct AccountKey {
    int PlayerID = 0;
    std::string Credential;

    bool operator==(const AccountKey&) const = default;
};

struct KeyringRead {
    StoredOutcome outcome = StoredOutcome::Absent;
    AccountKey account;  // only when Opened
};

class AccountKeyring {
public:
    virtual ~AccountKeyring() = default;
    virtual KeyringRead Read() const = 0;
    // Replaces what is kept in one step: a crash leaves the old account or the new one.
    virtual bool Write(const AccountKey& account) = 0;
};

}  // namespace delvyn
