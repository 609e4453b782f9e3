#pragma once
// The account keyring's stand-in for tests and in-memory platforms: the account kept in memory.
// Tests can damage it or make writes fail.
#include <optional>

#include "platform/AccountKeyring.h"

namespace delvyn {

class MemoryAccountKeyring : public AccountKeyring {
public:
    KeyringRead Read() const override;
    bool Write(const AccountKey& account) override;

    void Damage() { damaged = kept.has_value(); }
    void Clear() { kept.reset(); }
    void SetFailWrites(bool fail) { failWrites = fail; }

private:
    std::optional<AccountKey> kept;
    bool damaged = false;
    bool failWrites = false;
};

}  // namespace delvyn
