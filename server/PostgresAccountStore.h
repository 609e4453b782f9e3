#pragma once
// Accounts in a PostgreSQL database, so that several server processes can share them. Row locks
// (SELECT ... FOR UPDATE) order concurrent syncs of one account; bucket counts are changed in a fixed
// order so that concurrent score changes cannot deadlock. The schema is created when the store
// opens, under an advisory lock so that processes starting together do not race.
#include <string>

#include "AccountStore.h"
#include "ConnectionPool.h"
#include "PostgresConnection.h"

namespace delvyn::backend {

class PostgresAccountStore : public AccountStore {
public:
    static constexpr size_t DEFAULT_POOL_SIZE = 16;

    // `url` is a libpq connection URI (postgresql://user:password@host:port/database?...).
    explicit PostgresAccountStore(const std::string& url, size_t poolSize = DEFAULT_POOL_SIZE);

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
    using Pool = ConnectionPool<PostgresConnection>;
    using SignInIds = std::array<std::optional<std::string>, ALL_SIGN_IN_SERVICES.size()>;

    // Runs `work` on a leased connection, discarding the connection when it broke.
    template <typename Work>
    auto WithConnection(Work&& work);

    void CreateSchema();
    void InsertAccount(PostgresConnection& connection, int32_t playerID, const AccountRecord& record);
    // The ids `posted` may be indexed under: the ones it keeps, and new ones that are proven and free.
    SignInIds ClaimSignInIds(PostgresConnection& connection, int32_t playerID, const AccountRecord& posted,
                             const SignInIds& current);
    void MoveScore(PostgresConnection& connection, std::optional<int32_t> from, std::optional<int32_t> to);

    Pool pool;
};

}  // namespace delvyn::backend
