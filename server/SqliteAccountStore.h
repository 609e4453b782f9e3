#pragma once
// Accounts in one SQLite file (WAL mode, busy timeout). Reads run in parallel on pooled connections;
// writes of this process go through one queue that commits them in batches (SqliteWriteQueue), so
// they neither spin in SQLite's busy handler nor pay one commit each. The schema is created when the
// store opens.
#include <filesystem>

#include "AccountStore.h"
#include "ConnectionPool.h"
#include "SqliteConnection.h"
#include "SqliteWriteQueue.h"

namespace delvyn::backend {

class SqliteAccountStore : public AccountStore {
public:
    static constexpr size_t DEFAULT_POOL_SIZE = 16;

    // Creates the file (and its folder) when missing; throws std::runtime_error when it cannot.
    explicit SqliteAccountStore(const std::filesystem::path& file, size_t poolSize = DEFAULT_POOL_SIZE);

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
    using SignInIds = std::array<std::optional<std::string>, ALL_SIGN_IN_SERVICES.size()>;

    void CreateSchema();
    int32_t NextPlayerID(SqliteConnection& connection);
    void InsertAccount(SqliteConnection& connection, int32_t playerID, const AccountRecord& record);
    void InsertCredential(SqliteConnection& connection, int32_t playerID, const std::string& credentialHash);
    // The ids `posted` may be indexed under: the ones it keeps, and new ones that are proven and free.
    SignInIds ClaimSignInIds(SqliteConnection& connection, int32_t playerID, const AccountRecord& posted,
                             const SignInIds& current);
    void MoveScore(SqliteConnection& connection, std::optional<int32_t> from, std::optional<int32_t> to);
    int64_t CountAbove(SqliteConnection& connection, int32_t score);
    SyncOutcome StoreIfNewerIn(SqliteConnection& connection, int32_t playerID, const AccountRecord& posted);

    ConnectionPool<SqliteConnection> pool;
    SqliteWriteQueue writes;
};

}  // namespace delvyn::backend
