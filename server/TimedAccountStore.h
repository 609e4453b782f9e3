#pragma once
// An AccountStore that times every call of the store it wraps (and counts the ones that throw) into
// the server's metrics. BackendServer puts it between the routes and the real store; the routes
// cannot tell the difference.
#include <memory>

#include "AccountStore.h"
#include "ServerMetrics.h"

namespace delvyn::backend {

class TimedAccountStore : public AccountStore {
public:
    // `metrics` must outlive the store.
    TimedAccountStore(std::unique_ptr<AccountStore> inner, ServerMetrics& metrics);

    int32_t CreateAccount(const RecordBuilder& build, const std::string& credentialHash) override;
    void ImportAccounts(int32_t count, const RecordBuilder& build) override;
    std::optional<int32_t> CredentialOwner(const std::string& credentialHash) override;
    void AddCredential(int32_t playerID, const std::string& credentialHash, int keepAtMost) override;
    bool UseSignInToken(const std::string& tokenId, int64_t keepUntil, int64_t now) override;
    std::optional<StoredAccount> FindByID(int32_t playerID) override;
    std::optional<StoredAccount> FindBySignIn(SignInService service, const std::string& userID) override;
    SyncOutcome StoreIfNewer(int32_t playerID, const AccountRecord& posted) override;
    LeaderboardPage Leaderboard(int32_t playerID, int count) override;

private:
    template <typename Call>
    auto Timed(ServerMetrics::StoreOperation operation, Call&& call) -> decltype(call());

    std::unique_ptr<AccountStore> inner;
    ServerMetrics& metrics;
};

}  // namespace delvyn::backend
