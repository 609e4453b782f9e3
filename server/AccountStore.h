#pragma once
// Where the server keeps accounts: each account's player record (as JSON text) with the fields it is
// found and ranked by, the hashes of its credentials, and the leaderboard's count index. SQLite for a
// single server (and the game's embedded one); PostgreSQL so that several stateless server processes
// can share one database. Every implementation is safe to call from many request threads at once,
// and every write is one transaction.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/IsoDate.h"
#include "platform/Clock.h"
#include "SignInService.h"

namespace delvyn::backend {

// What the store keeps of a player record.
struct AccountRecord {
    std::string recordJson;
    DateTime lastSync = IsoDate::MIN_VALUE;  // compared as an instant, kept as milliseconds

    int64_t LastSyncMilliseconds() const { return lastSync.time_since_epoch().count(); }
    int32_t highScore = 0;
    std::string playerName;
    int32_t cardBackID = 0;
    // Indexed by SignInService; nothing when not linked.
    std::array<std::optional<std::string>, ALL_SIGN_IN_SERVICES.size()> signInIds;
    // Whether the sender proved it owns each id (the service's own proof was checked). Only a proven
    // id is newly linked; an unproven one the account does not hold yet stays in the record text only.
    std::array<bool, ALL_SIGN_IN_SERVICES.size()> signInProven{};
};

struct StoredAccount {
    int32_t playerID = 0;
    std::string recordJson;
};

struct SyncOutcome {
    bool found = false;     // the account exists
    bool stored = false;    // the posted copy was later and replaced the stored one
    StoredAccount current;  // the account's copy after the sync
};

struct LeaderboardEntry {
    int32_t playerID = 0;
    std::string name;
    int32_t score = 0;
    int32_t cardBackID = 0;
};

struct LeaderboardPage {
    std::vector<LeaderboardEntry> top;  // best first; equal scores by ascending player id
    int64_t rank = 0;                   // players with a strictly higher score than the asker's
};

class AccountStore {
public:
    using RecordBuilder = std::function<AccountRecord(int32_t playerID)>;

    virtual ~AccountStore() = default;

    // Creates an account under a new, never used, positive id: `build` receives the id and returns the
    // record; the credential hash is stored with it. Returns the id.
    virtual int32_t CreateAccount(const RecordBuilder& build, const std::string& credentialHash) = 0;
    // Creates `count` accounts without credentials in one transaction (seeding, load tests).
    virtual void ImportAccounts(int32_t count, const RecordBuilder& build) = 0;

    // The account a credential hash belongs to.
    virtual std::optional<int32_t> CredentialOwner(const std::string& credentialHash) = 0;
    // Adds a credential (a new device); keeps the newest `keepAtMost` of the account's credentials.
    virtual void AddCredential(int32_t playerID, const std::string& credentialHash, int keepAtMost) = 0;

    // Marks the sign-in token `tokenId` used, to be remembered until `keepUntil` (Unix seconds);
    // false when it was used before. Marks whose time has passed by `now` are dropped.
    virtual bool UseSignInToken(const std::string& tokenId, int64_t keepUntil, int64_t now) = 0;

    virtual std::optional<StoredAccount> FindByID(int32_t playerID) = 0;
    virtual std::optional<StoredAccount> FindBySignIn(SignInService service, const std::string& userID) = 0;

    // Stores `posted` as the account's copy when its LastSync is later than the stored copy's.
    // A sign-in id is newly linked only when proven (AccountRecord::signInProven) and not linked to
    // another account (the first account to link an id keeps it); the record text keeps whatever the
    // device sent.
    virtual SyncOutcome StoreIfNewer(int32_t playerID, const AccountRecord& posted) = 0;

    // The best `count` scores and the rank of `playerID` (an unknown id ranks as a score of 0).
    virtual LeaderboardPage Leaderboard(int32_t playerID, int count) = 0;
};

}  // namespace delvyn::backend
