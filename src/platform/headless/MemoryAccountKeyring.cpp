/*
 * Answers reads from one remembered account, reporting it as damaged until a successful write
 * replaces it; a refused write changes nothing.
 */
#include "platform/headless/MemoryAccountKeyring.h"

namespace delvyn {

KeyringRead MemoryAccountKeyring::Read() const {
    if (!kept) return {};
    if (damaged) return KeyringRead{StoredOutcome::Damaged, {}};
    return KeyringRead{StoredOutcome::Opened, *kept};
}

bool MemoryAccountKeyring::Write(const AccountKey& account) {
    if (failWrites) return false;
    kept = account;
    damaged = false;
    return true;
}

}  // namespace delvyn
