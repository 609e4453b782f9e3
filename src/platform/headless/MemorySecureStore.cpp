/*
 * Keeps two generations of each value in two maps: Set moves the current entry to previous before
 * replacing it, and Open reads whichever is asked for.
 */
#include "platform/headless/MemorySecureStore.h"

namespace delvyn {

SealedValue MemorySecureStore::Open(const std::string& key, Generation generation) const {
    const Entries& entries = Of(generation);
    auto it = entries.find(key);
    if (it == entries.end()) return {};
    if (it->second.damaged) return SealedValue{StoredOutcome::Damaged, {}};
    return SealedValue{StoredOutcome::Opened, it->second.value};
}

bool MemorySecureStore::Set(const std::string& key, const std::string& value) {
    if (failWrites) return false;
    auto it = current.find(key);
    // A damaged entry is not moved back, so the last good previous value survives the write.
    if (it != current.end() && !it->second.damaged) previous[key] = it->second;
    current[key] = Entry{value, false};
    ++writes;
    return true;
}

void MemorySecureStore::Delete(const std::string& key) {
    current.erase(key);
    // Both go, or the deleted value could still be opened as the previous generation.
    previous.erase(key);
}

void MemorySecureStore::Damage(const std::string& key, Generation generation) {
    auto& entries = Of(generation);
    auto it = entries.find(key);
    if (it != entries.end()) it->second.damaged = true;
}

}  // namespace delvyn
