/*
 * Checks and raises the counts under one lock, so two threads cannot both take the last place;
 * each admitted connection needs one Release with the same address and `exempt` flag, or the
 * counts drift.
 */
#include "ConnectionLimiter.h"

namespace delvyn::backend {

ConnectionLimiter::ConnectionLimiter(int total, int perAddressCap)
    : maxConnections(total), connectionsPerAddress(perAddressCap) {}

ConnectionLimiter::Verdict ConnectionLimiter::Admit(const std::string& address, bool exempt) {
    std::lock_guard lock(mutex);
    if (open >= maxConnections) return Verdict::TooManyInTotal;
    if (!exempt) {
        int& mine = perAddress[address];
        // Returns before either count is raised, so a refused connection must not be released.
        if (mine >= connectionsPerAddress) return Verdict::TooManyFromAddress;
        ++mine;
    }
    ++open;
    return Verdict::Admitted;
}

void ConnectionLimiter::Release(const std::string& address, bool exempt) {
    std::lock_guard lock(mutex);
    --open;
    if (exempt) return;
    auto found = perAddress.find(address);
    // Entries are erased at zero so the map does not keep growing with addresses that have left.
    if (found != perAddress.end() && --found->second <= 0) perAddress.erase(found);
}

int ConnectionLimiter::Open() const {
    std::lock_guard lock(mutex);
    return open;
}

int ConnectionLimiter::OpenFrom(const std::string& address) const {
    std::lock_guard lock(mutex);
    auto found = perAddress.find(address);
    return found == perAddress.end() ? 0 : found->second;
}

}  // namespace delvyn::backend
