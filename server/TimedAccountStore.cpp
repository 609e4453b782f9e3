/*
 * Forwards account store calls to a wrapped store and records how long they took and whether they
 * threw. The overrides hand Timed an operation label and a lambda with the real call; Timed runs
 * it at once, reports to the metrics and passes the result or the exception on to the caller.
 */
#include "TimedAccountStore.h"

#include <chrono>

namespace delvyn::backend {

using Operation = ServerMetrics::StoreOperation;

TimedAccountStore::TimedAccountStore(std::unique_ptr<AccountStore> innerStore, ServerMetrics& metricsIn)
    : inner(std::move(innerStore)), metrics(metricsIn) {}

// Serves calls with and without a result. A call that throws after 0.25 seconds is recorded with
// about 0.25 and the failure flag true, and the caller still gets the exception.
template <typename Call>
auto TimedAccountStore::Timed(Operation operation, Call&& call) -> decltype(call()) {
    auto started = std::chrono::steady_clock::now();
    auto seconds = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(); };
    try {
        // A void result cannot be held in a variable, so void calls need their own branch, chosen
        // at compile time.
        if constexpr (std::is_void_v<decltype(call())>) {
            call();
            metrics.RecordStore(operation, seconds(), false);
        } else {
            auto result = call();
            metrics.RecordStore(operation, seconds(), false);
            return result;
        }
    } catch (...) {
        metrics.RecordStore(operation, seconds(), true);
        throw;
    }
}

int32_t TimedAccountStore::CreateAccount(const RecordBuilder& build, const std::string& credentialHash) {
    // The lambda may capture by reference because Timed runs it before this method returns.
    return Timed(Operation::CreateAccount, [&] { return inner->CreateAccount(build, credentialHash); });
}

void TimedAccountStore::ImportAccounts(int32_t count, const RecordBuilder& build) {
    Timed(Operation::ImportAccounts, [&] { inner->ImportAccounts(count, build); });
}

std::optional<int32_t> TimedAccountStore::CredentialOwner(const std::string& credentialHash) {
    // An empty optional is an ordinary result here: only an exception is recorded as a failure.
    return Timed(Operation::CredentialOwner, [&] { return inner->CredentialOwner(credentialHash); });
}

void TimedAccountStore::AddCredential(int32_t playerID, const std::string& credentialHash, int keepAtMost) {
    Timed(Operation::AddCredential, [&] { inner->AddCredential(playerID, credentialHash, keepAtMost); });
}

bool TimedAccountStore::UseSignInToken(const std::string& tokenId, int64_t keepUntil, int64_t now) {
    return Timed(Operation::UseSignInToken, [&] { return inner->UseSignInToken(tokenId, keepUntil, now); });
}

std::optional<StoredAccount> TimedAccountStore::FindByID(int32_t playerID) {
    return Timed(Operation::FindByID, [&] { return inner->FindByID(playerID); });
}

std::optional<StoredAccount> TimedAccountStore::FindBySignIn(SignInService service, const std::string& userID) {
    return Timed(Operation::FindBySignIn, [&] { return inner->FindBySignIn(service, userID); });
}

SyncOutcome TimedAccountStore::StoreIfNewer(int32_t playerID, const AccountRecord& posted) {
    return Timed(Operation::StoreIfNewer, [&] { return inner->StoreIfNewer(playerID, posted); });
}

LeaderboardPage TimedAccountStore::Leaderboard(int32_t playerID, int count) {
    return Timed(Operation::Leaderboard, [&] { return inner->Leaderboard(playerID, count); });
}

}  // namespace delvyn::backend
