/*
 * Keeps accounts, credentials, used sign-in token ids and score counts in SQLite. Reads take a
 * connection from pool; changes after the schema set-up go through writes.Run, which hands its
 * callback the connection to use, and the private helpers work on the connection they are given.
 * Lookups return an account's record text, while the columns beside it serve searching and
 * ranking. score_buckets repeats high_score as counts, so code that changes a score must also call
 * MoveScore or rebuild the buckets in the same write.
 */
#include "SqliteAccountStore.h"

#include <limits>
#include <stdexcept>

#include "AccountColumns.h"
#include "ScoreBuckets.h"
#include "SqliteTransaction.h"

namespace delvyn::backend {
namespace {

// Reopening a file leaves its tables as they are, so a column added here does not reach databases
// that already have the table. The unique sign-in indexes still allow many accounts without an id,
// because SQLite treats NULLs as distinct.
constexpr const char* SCHEMA = R"SQL(
CREATE TABLE IF NOT EXISTS accounts (
    id INTEGER PRIMARY KEY,
    record TEXT NOT NULL,
    last_sync INTEGER NOT NULL,
    high_score INTEGER NOT NULL,
    player_name TEXT NOT NULL,
    card_back_id INTEGER NOT NULL,
    fb_id TEXT,
    play_games_id TEXT,
    apple_user_id TEXT
);
CREATE UNIQUE INDEX IF NOT EXISTS accounts_by_fb_id ON accounts (fb_id);
CREATE UNIQUE INDEX IF NOT EXISTS accounts_by_play_games_id ON accounts (play_games_id);
CREATE UNIQUE INDEX IF NOT EXISTS accounts_by_apple_user_id ON accounts (apple_user_id);
CREATE INDEX IF NOT EXISTS accounts_by_score ON accounts (high_score DESC, id ASC);
CREATE TABLE IF NOT EXISTS credentials (
    id INTEGER PRIMARY KEY,
    hash TEXT NOT NULL UNIQUE,
    account_id INTEGER NOT NULL REFERENCES accounts (id)
);
CREATE INDEX IF NOT EXISTS credentials_by_account ON credentials (account_id);
CREATE TABLE IF NOT EXISTS score_buckets (
    level INTEGER NOT NULL,
    bucket INTEGER NOT NULL,
    players INTEGER NOT NULL,
    PRIMARY KEY (level, bucket)
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS used_sign_in_tokens (
    token_id TEXT PRIMARY KEY,
    keep_until INTEGER NOT NULL
) WITHOUT ROWID;
CREATE INDEX IF NOT EXISTS used_sign_in_tokens_by_time ON used_sign_in_tokens (keep_until);
)SQL";

constexpr const char* INSERT_ACCOUNT =
    "INSERT INTO accounts (id, record, last_sync, high_score, player_name, card_back_id, fb_id, play_games_id, "
    "apple_user_id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)";
// Indexed columns are written only when they change: rewriting an index entry costs several times
// the rest of a sync.
// Stores a later copy in one statement; the columns it returns are the ones it leaves unchanged.
constexpr const char* UPDATE_RECORD_IF_LATER =
    "UPDATE accounts SET record = ?, last_sync = ?, player_name = ?, card_back_id = ? WHERE id = ? AND last_sync < ? "
    "RETURNING high_score, fb_id, play_games_id, apple_user_id";
// Parameters 2 to 4 follow the numeric order of SignInService, as do 7 to 9 in INSERT_ACCOUNT and
// the ids that UPDATE_RECORD_IF_LATER returns. The loops bind by that index, so the orders must
// agree.
constexpr const char* UPDATE_INDEXED =
    "UPDATE accounts SET high_score = ?, fb_id = ?, play_games_id = ?, apple_user_id = ? WHERE id = ?";

// The bound value is a change, not a total: 5 players and a change of -1 give 4, and a missing row
// starts at the change itself.
constexpr const char* MOVE_SCORE =
    "INSERT INTO score_buckets (level, bucket, players) VALUES (?, ?, ?) "
    "ON CONFLICT (level, bucket) DO UPDATE SET players = players + excluded.players";
// Both bounds of a range are exclusive. COALESCE turns the NULL sum of an empty range into 0,
// since one NULL would make the whole total NULL.
constexpr const char* COUNT_ABOVE =
    "SELECT (SELECT COALESCE(SUM(players), 0) FROM score_buckets WHERE level = 0 AND bucket > ? AND bucket < ?)"
    " + (SELECT COALESCE(SUM(players), 0) FROM score_buckets WHERE level = 1 AND bucket > ? AND bucket < ?)"
    " + (SELECT COALESCE(SUM(players), 0) FROM score_buckets WHERE level = 2 AND bucket > ? AND bucket < ?)"
    " + (SELECT COALESCE(SUM(players), 0) FROM score_buckets WHERE level = 3 AND bucket > ? AND bucket < ?)";
// Adding 2147483648 moves the lowest 32-bit score to 0, so the shifts work on non-negative
// numbers; GROUP BY 2 groups by the computed bucket. A score of 0 counts in bucket 2147483648 at
// level 0, 8388608 at level 1, 32768 at level 2 and 128 at level 3. ScoreBuckets must number
// buckets the same way, since MoveScore and CountAbove work on these rows.
constexpr const char* REBUILD_BUCKETS = R"SQL(
DELETE FROM score_buckets;
INSERT INTO score_buckets (level, bucket, players)
    SELECT 0, high_score + 2147483648, COUNT(*) FROM accounts GROUP BY 2;
INSERT INTO score_buckets (level, bucket, players)
    SELECT 1, (high_score + 2147483648) >> 8, COUNT(*) FROM accounts GROUP BY 2;
INSERT INTO score_buckets (level, bucket, players)
    SELECT 2, (high_score + 2147483648) >> 16, COUNT(*) FROM accounts GROUP BY 2;
INSERT INTO score_buckets (level, bucket, players)
    SELECT 3, (high_score + 2147483648) >> 24, COUNT(*) FROM accounts GROUP BY 2;
)SQL";

std::optional<StoredAccount> ReadAccount(SqliteStatement& statement) {
    if (!statement.Step()) return std::nullopt;
    return StoredAccount{static_cast<int32_t>(statement.Int(0)), statement.Text(1)};
}

}  // namespace

// writes is built from pool, so pool must stay declared first. A missing folder is created only in
// the body, so neither member may open the file before that.
SqliteAccountStore::SqliteAccountStore(const std::filesystem::path& file, size_t poolSize)
    : pool([path = file.string()] { return std::make_unique<SqliteConnection>(path); }, poolSize), writes(pool) {
    if (file.has_parent_path()) {
        std::error_code error;
        std::filesystem::create_directories(file.parent_path(), error);
        if (error)
            throw std::runtime_error("cannot create the folder " + file.parent_path().string() + ": " + error.message());
    }
    CreateSchema();
}

void SqliteAccountStore::CreateSchema() {
    auto connection = pool.Acquire();
    connection->Execute(SCHEMA);
}

// Gives 1 for an empty table. The id is not reserved, so the insert has to follow in the same
// write; otherwise two callers could get the same number.
int32_t SqliteAccountStore::NextPlayerID(SqliteConnection& connection) {
    int64_t next = 0;
    {
        auto statement = connection.Prepare("SELECT COALESCE(MAX(id), 0) + 1 FROM accounts");
        statement.Step();
        next = statement.Int(0);
    }
    if (next > std::numeric_limits<int32_t>::max()) throw std::runtime_error("no player ids are left");
    return static_cast<int32_t>(next);
}

void SqliteAccountStore::InsertAccount(SqliteConnection& connection, int32_t playerID, const AccountRecord& record) {
    SignInIds ids = ClaimSignInIds(connection, playerID, record, {});
    auto insert = connection.Prepare(INSERT_ACCOUNT);
    insert.Bind(1, int64_t{playerID}).Bind(2, record.recordJson).Bind(3, record.LastSyncMilliseconds());
    insert.Bind(4, int64_t{record.highScore}).Bind(5, record.playerName).Bind(6, int64_t{record.cardBackID});
    for (size_t i = 0; i < ids.size(); ++i) insert.BindOptional(7 + static_cast<int>(i), ids[i]);
    insert.Run();
}

// The id is chosen first because build needs it, and the account row goes in before the credential
// that refers to it. There is no old score, so MoveScore gets nullopt for it.
int32_t SqliteAccountStore::CreateAccount(const RecordBuilder& build, const std::string& credentialHash) {
    int32_t playerID = 0;
    writes.Run([&](SqliteConnection& connection) {
        playerID = NextPlayerID(connection);
        AccountRecord record = build(playerID);
        InsertAccount(connection, playerID, record);
        InsertCredential(connection, playerID, credentialHash);
        MoveScore(connection, std::nullopt, record.highScore);
    });
    return playerID;
}

void SqliteAccountStore::ImportAccounts(int32_t count, const RecordBuilder& build) {
    writes.Run([&](SqliteConnection& connection) {
        int32_t first = NextPlayerID(connection);
        // Comparing count with the room left avoids computing first + count, which could overflow
        // int32_t.
        if (count > std::numeric_limits<int32_t>::max() - first) throw std::runtime_error("no player ids are left");
        for (int32_t i = 0; i < count; ++i) InsertAccount(connection, first + i, build(first + i));
        // One rebuild from all accounts takes the place of a MoveScore per imported account.
        connection.Execute(REBUILD_BUCKETS);
    });
}

void SqliteAccountStore::InsertCredential(SqliteConnection& connection, int32_t playerID,
                                          const std::string& credentialHash) {
    auto insert = connection.Prepare("INSERT INTO credentials (hash, account_id) VALUES (?, ?)");
    insert.Bind(1, credentialHash).Bind(2, int64_t{playerID}).Run();
}

std::optional<int32_t> SqliteAccountStore::CredentialOwner(const std::string& credentialHash) {
    auto connection = pool.Acquire();
    auto statement = connection->Prepare("SELECT account_id FROM credentials WHERE hash = ?");
    statement.Bind(1, credentialHash);
    if (!statement.Step()) return std::nullopt;
    return static_cast<int32_t>(statement.Int(0));
}

void SqliteAccountStore::AddCredential(int32_t playerID, const std::string& credentialHash, int keepAtMost) {
    writes.Run([&](SqliteConnection& connection) {
        InsertCredential(connection, playerID, credentialHash);
        // Newer credentials have higher ids, so the newest stay: with ids 4, 7, 9 and 12 and
        // keepAtMost 3, row 4 goes. A keepAtMost of 0 would delete even the one just added.
        auto prune = connection.Prepare(
            "DELETE FROM credentials WHERE account_id = ? AND id NOT IN "
            "(SELECT id FROM credentials WHERE account_id = ? ORDER BY id DESC LIMIT ?)");
        prune.Bind(1, int64_t{playerID}).Bind(2, int64_t{playerID}).Bind(3, int64_t{keepAtMost}).Run();
    });
}

// Returns true only when the id was not on record. Test and marking are a single insert, so two
// calls with the same id cannot both find it fresh.
bool SqliteAccountStore::UseSignInToken(const std::string& tokenId, int64_t keepUntil, int64_t now) {
    bool fresh = false;
    writes.Run([&](SqliteConnection& connection) {
        // A row with keep_until 5000 goes once now is 5001, and its id would then count as fresh,
        // so keepUntil must not lie before the token's expiry.
        connection.Prepare("DELETE FROM used_sign_in_tokens WHERE keep_until < ?").Bind(1, now).Run();
        auto mark = connection.Prepare(
            "INSERT INTO used_sign_in_tokens (token_id, keep_until) VALUES (?, ?) ON CONFLICT (token_id) DO NOTHING "
            "RETURNING 1");
        mark.Bind(1, tokenId).Bind(2, keepUntil);
        // RETURNING yields a row only when the insert took place; a conflict yields none.
        fresh = mark.Step();
        if (fresh) mark.Run();
    });
    return fresh;
}

std::optional<StoredAccount> SqliteAccountStore::FindByID(int32_t playerID) {
    auto connection = pool.Acquire();
    auto statement = connection->Prepare("SELECT id, record FROM accounts WHERE id = ?");
    statement.Bind(1, int64_t{playerID});
    return ReadAccount(statement);
}

std::optional<StoredAccount> SqliteAccountStore::FindBySignIn(SignInService service, const std::string& userID) {
    auto connection = pool.Acquire();
    auto statement = connection->Prepare("SELECT id, record FROM accounts WHERE " + SignInColumn(service) + " = ?");
    statement.Bind(1, userID);
    return ReadAccount(statement);
}

SqliteAccountStore::SignInIds SqliteAccountStore::ClaimSignInIds(SqliteConnection& connection, int32_t playerID,
                                                                 const AccountRecord& posted, const SignInIds& current) {
    const SignInIds& wanted = posted.signInIds;
    SignInIds claimed;
    for (SignInService service : ALL_SIGN_IN_SERVICES) {
        auto i = static_cast<size_t>(service);
        // An empty posted id clears the entry, and an unchanged one is kept without new proof.
        if (!wanted[i] || wanted[i] == current[i]) {
            claimed[i] = wanted[i];
            continue;
        }
        // An unproven new id leaves the entry empty, and the old id is not carried over: current
        // "a" with an unproven "b" gives none.
        if (!posted.signInProven[i]) continue;
        // Looking for another owner first keeps the later insert or update from violating the
        // unique index, which would make it fail.
        auto taken = connection.Prepare("SELECT 1 FROM accounts WHERE " + SignInColumn(service) + " = ? AND id <> ?");
        taken.Bind(1, *wanted[i]).Bind(2, int64_t{playerID});
        if (!taken.Step()) claimed[i] = wanted[i];
    }
    return claimed;
}

SyncOutcome SqliteAccountStore::StoreIfNewer(int32_t playerID, const AccountRecord& posted) {
    SyncOutcome outcome;
    writes.Run([&](SqliteConnection& connection) { outcome = StoreIfNewerIn(connection, playerID, posted); });
    return outcome;
}

SyncOutcome SqliteAccountStore::StoreIfNewerIn(SqliteConnection& connection, int32_t playerID,
                                               const AccountRecord& posted) {
    int32_t storedScore = 0;
    SignInIds storedIds;
    {
        // The comparison and the write are one statement, so the old copy need not be read first.
        // With a stored last_sync of 1000, a posted 1000 changes nothing and 1001 is stored.
        auto update = connection.Prepare(UPDATE_RECORD_IF_LATER);
        update.Bind(1, posted.recordJson).Bind(2, posted.LastSyncMilliseconds()).Bind(3, posted.playerName);
        update.Bind(4, int64_t{posted.cardBackID}).Bind(5, int64_t{playerID}).Bind(6, posted.LastSyncMilliseconds());
        if (!update.Step()) {
            // Not stored: the account is unknown, or its copy is at least as late.
            auto stored = connection.Prepare("SELECT id, record FROM accounts WHERE id = ?");
            stored.Bind(1, int64_t{playerID});
            auto account = ReadAccount(stored);
            return account ? SyncOutcome{true, false, *account} : SyncOutcome{};
        }
        storedScore = static_cast<int32_t>(update.Int(0));
        storedIds = {update.OptionalText(1), update.OptionalText(2), update.OptionalText(3)};
        update.Run();
    }
    SignInIds ids = ClaimSignInIds(connection, playerID, posted, storedIds);
    if (ids != storedIds || storedScore != posted.highScore) {
        auto update = connection.Prepare(UPDATE_INDEXED);
        update.Bind(1, int64_t{posted.highScore});
        for (size_t i = 0; i < ids.size(); ++i) update.BindOptional(2 + static_cast<int>(i), ids[i]);
        update.Bind(5, int64_t{playerID}).Run();
    }
    // The later copy wins even with a lower score: stored 500 and posted 400 leave high_score at
    // 400, and the bucket counts must follow in the same write.
    if (storedScore != posted.highScore) MoveScore(connection, storedScore, posted.highScore);
    return SyncOutcome{true, true, StoredAccount{playerID, posted.recordJson}};
}

void SqliteAccountStore::MoveScore(SqliteConnection& connection, std::optional<int32_t> from, std::optional<int32_t> to) {
    for (const auto& delta : ScoreBuckets::Changes(from, to)) {
        connection.Prepare(MOVE_SCORE).Bind(1, int64_t{delta.level}).Bind(2, delta.bucket).Bind(3, delta.change).Run();
    }
}

int64_t SqliteAccountStore::CountAbove(SqliteConnection& connection, int32_t score) {
    auto statement = connection.Prepare(COUNT_ABOVE);
    // Each level has its own pair of parameters: level 0 uses 1 and 2, level 3 uses 7 and 8.
    for (const auto& range : ScoreBuckets::RangesAbove(score)) {
        statement.Bind(1 + 2 * range.level, range.above);
        statement.Bind(2 + 2 * range.level, range.below);
    }
    statement.Step();
    return statement.Int(0);
}

LeaderboardPage SqliteAccountStore::Leaderboard(int32_t playerID, int count) {
    auto connection = pool.Acquire();
    // One transaction around the reads makes the list, the player's score and the count describe
    // the same state of the database.
    SqliteTransaction transaction(*connection, false);
    LeaderboardPage page;
    {
        auto top = connection->Prepare(
            "SELECT id, player_name, high_score, card_back_id FROM accounts ORDER BY high_score DESC, id ASC LIMIT ?");
        top.Bind(1, int64_t{count});
        while (top.Step()) {
            page.top.push_back({static_cast<int32_t>(top.Int(0)), top.Text(1), static_cast<int32_t>(top.Int(2)),
                                static_cast<int32_t>(top.Int(3))});
        }
    }
    // Stays 0 for an unknown player, who is then ranked as if holding that score.
    int32_t score = 0;
    {
        auto own = connection->Prepare("SELECT high_score FROM accounts WHERE id = ?");
        own.Bind(1, int64_t{playerID});
        if (own.Step()) score = static_cast<int32_t>(own.Int(0));
    }
    // The rank counts strictly higher scores, so it starts at 0 and ties share it: among 900, 700,
    // 700 and 500, both 700s get 1 and 500 gets 3.
    page.rank = CountAbove(*connection, score);
    transaction.Commit();
    return page;
}

}  // namespace delvyn::backend
