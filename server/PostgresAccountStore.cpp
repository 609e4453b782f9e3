/*
 * Keeps player accounts, their credentials, the score counts and the used sign-in tokens in
 * PostgreSQL. Public methods borrow a pooled connection through WithConnection, and those whose
 * writes must stand or fall together open a PostgresTransaction on it and finish with Commit. An
 * account's record is stored whole as text, and the values that queries need are copied into
 * columns beside it. The counts in score_buckets are derived from accounts.high_score, so a write
 * that changes a score adjusts them in the same transaction: MoveScore for one account,
 * REBUILD_BUCKETS after an import. Leaderboard takes a rank from those counts instead of counting
 * accounts.
 */
#include "PostgresAccountStore.h"

#include <limits>
#include <stdexcept>

#include "AccountColumns.h"
#include "PostgresTransaction.h"
#include "ScoreBuckets.h"

namespace delvyn::backend {
namespace {

using Param = PostgresConnection::Param;

// Every statement tolerates being run again, since each start runs them all. The advisory lock
// makes processes that start together take turns, because concurrent CREATE ... IF NOT EXISTS can
// still collide; it is released when the transaction ends, so this text has to run inside one.
// accounts.id has no default: ids come from player_ids. The accounts_by_score index has the same
// order as the leaderboard's list, so the top rows are read without a sort.
constexpr const char* SCHEMA = R"SQL(
SELECT pg_advisory_xact_lock(4476221385);
CREATE SEQUENCE IF NOT EXISTS player_ids AS integer START WITH 1;
CREATE TABLE IF NOT EXISTS accounts (
    id integer PRIMARY KEY,
    record text NOT NULL,
    last_sync bigint NOT NULL,
    high_score integer NOT NULL,
    player_name text NOT NULL,
    card_back_id integer NOT NULL,
    fb_id text UNIQUE,
    play_games_id text UNIQUE,
    apple_user_id text UNIQUE
);
CREATE INDEX IF NOT EXISTS accounts_by_score ON accounts (high_score DESC, id ASC);
CREATE TABLE IF NOT EXISTS credentials (
    id bigserial PRIMARY KEY,
    hash text NOT NULL UNIQUE,
    account_id integer NOT NULL REFERENCES accounts (id)
);
CREATE INDEX IF NOT EXISTS credentials_by_account ON credentials (account_id);
CREATE TABLE IF NOT EXISTS score_buckets (
    level integer NOT NULL,
    bucket bigint NOT NULL,
    players bigint NOT NULL,
    PRIMARY KEY (level, bucket)
);
CREATE TABLE IF NOT EXISTS used_sign_in_tokens (
    token_id text PRIMARY KEY,
    keep_until bigint NOT NULL
);
CREATE INDEX IF NOT EXISTS used_sign_in_tokens_by_time ON used_sign_in_tokens (keep_until);
)SQL";

constexpr const char* INSERT_ACCOUNT =
    "INSERT INTO accounts (id, record, last_sync, high_score, player_name, card_back_id, fb_id, play_games_id, "
    "apple_user_id) VALUES ($1, $2, $3, $4, $5, $6, $7, $8, $9)";
// Indexed columns are written only when they change, as in the SQLite store.
constexpr const char* UPDATE_RECORD =
    "UPDATE accounts SET record = $1, last_sync = $2, player_name = $3, card_back_id = $4 WHERE id = $5";
// With these columns left out of UPDATE_RECORD, a sync that changes neither score nor sign-in ids
// touches no indexed column, and PostgreSQL can often update the row without new index entries.
constexpr const char* UPDATE_INDEXED =
    "UPDATE accounts SET high_score = $1, fb_id = $2, play_games_id = $3, apple_user_id = $4 WHERE id = $5";
// The column order here is the order of the fields array in ImportAccounts; change both together.
constexpr const char* COPY_ACCOUNTS =
    "COPY accounts (id, record, last_sync, high_score, player_name, card_back_id, fb_id, play_games_id, "
    "apple_user_id) FROM STDIN";
// $3 is a change, not a total: a bucket holding 5 players that receives -1 ends at 4. The addition
// happens inside the database, so concurrent syncs that hit the same bucket do not overwrite each
// other's counts. A bucket that falls to 0 keeps its row, which adds nothing to a sum.
constexpr const char* MOVE_SCORE =
    "INSERT INTO score_buckets (level, bucket, players) VALUES ($1, $2, $3) "
    "ON CONFLICT (level, bucket) DO UPDATE SET players = score_buckets.players + excluded.players";
// The rank (from the bucket ranges $1..$8) beside each of the best $9 accounts; one row with no
// account when there are none.
constexpr const char* LEADERBOARD =
    "SELECT ((SELECT COALESCE(SUM(players), 0) FROM score_buckets WHERE level = 0 AND bucket > $1 AND bucket < $2)"
    " + (SELECT COALESCE(SUM(players), 0) FROM score_buckets WHERE level = 1 AND bucket > $3 AND bucket < $4)"
    " + (SELECT COALESCE(SUM(players), 0) FROM score_buckets WHERE level = 2 AND bucket > $5 AND bucket < $6)"
    " + (SELECT COALESCE(SUM(players), 0) FROM score_buckets WHERE level = 3 AND bucket > $7 AND bucket < $8)),"
    " top.id, top.player_name, top.high_score, top.card_back_id"
    " FROM (SELECT 1) AS one LEFT JOIN (SELECT id, player_name, high_score, card_back_id FROM accounts"
    " ORDER BY high_score DESC, id ASC LIMIT $9) AS top ON true ORDER BY top.high_score DESC, top.id ASC";
// Counts the accounts afresh at four widths: 1, 256, 65536 and 16777216 scores per bucket. Adding
// 2147483648 first maps the whole int32 range to 0 and up, so negative scores sort below positive
// ones after the shift. A score of 1000 becomes 2147484648 and falls in bucket 2147484648 at level
// 0, 8388611 at level 1, 32768 at level 2 and 128 at level 3. These numbers must agree with those
// ScoreBuckets gives to MoveScore and Leaderboard. GROUP BY 2 means the second selected column,
// the bucket.
constexpr const char* REBUILD_BUCKETS = R"SQL(
DELETE FROM score_buckets;
INSERT INTO score_buckets (level, bucket, players)
    SELECT 0, high_score::bigint + 2147483648, COUNT(*) FROM accounts GROUP BY 2;
INSERT INTO score_buckets (level, bucket, players)
    SELECT 1, (high_score::bigint + 2147483648) >> 8, COUNT(*) FROM accounts GROUP BY 2;
INSERT INTO score_buckets (level, bucket, players)
    SELECT 2, (high_score::bigint + 2147483648) >> 16, COUNT(*) FROM accounts GROUP BY 2;
INSERT INTO score_buckets (level, bucket, players)
    SELECT 3, (high_score::bigint + 2147483648) >> 24, COUNT(*) FROM accounts GROUP BY 2;
)SQL";

// Expects the id in column 0 and the record in column 1. The callers look up by the primary key or
// a unique column, so there is at most one row.
std::optional<StoredAccount> FirstAccount(const PostgresResult& result) {
    if (result.Rows() == 0) return std::nullopt;
    return StoredAccount{static_cast<int32_t>(result.Int(0, 0)), result.Text(0, 1)};
}

// One field of a row in COPY's text format.
void AppendCopyField(std::string& out, const std::optional<std::string>& value) {
    // An unescaped \N is COPY's null. A value that really consists of those two characters has its
    // backslash doubled below, so the two stay distinct.
    if (!value) {
        out += "\\N";
        return;
    }
    // Tab separates fields and newline ends a row, so either one left raw inside a value would
    // split it. Backslash starts an escape and must be doubled for the same reason.
    for (char c : *value) {
        switch (c) {
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default: out += c;
        }
    }
}

}  // namespace

// The factory captures its own copy of the url, since the pool may open connections after the
// caller's string is gone. The pool is built before the body runs, so CreateSchema can already
// borrow from it.
PostgresAccountStore::PostgresAccountStore(const std::string& url, size_t poolSize)
    : pool([url] { return std::make_unique<PostgresConnection>(url); }, poolSize) {
    CreateSchema();
}

// Runs the work on a borrowed connection and passes on its result. A transaction opened inside the
// work is a local of that call, so it has been destroyed before the connection is given back and,
// after an exception, before Broken is asked. A broken connection is discarded so that no later
// caller receives it; an ordinary failure, such as a violated constraint, does not cost the
// connection.
template <typename Work>
auto PostgresAccountStore::WithConnection(Work&& work) {
    auto connection = pool.Acquire();
    try {
        return work(*connection);
    } catch (...) {
        if (connection->Broken()) connection.Discard();
        throw;
    }
}

void PostgresAccountStore::CreateSchema() {
    WithConnection([](PostgresConnection& connection) {
        PostgresTransaction transaction(connection);
        connection.Execute(SCHEMA);
        transaction.Commit();
    });
}

// Needs an open transaction from the caller and leaves the score buckets to it. The empty current
// ids mean that each posted sign-in id has to pass the claim; one that does not is stored as null,
// and the account is still created.
void PostgresAccountStore::InsertAccount(PostgresConnection& connection, int32_t playerID, const AccountRecord& record) {
    SignInIds ids = ClaimSignInIds(connection, playerID, record, {});
    connection.Query(INSERT_ACCOUNT, {Param(std::to_string(playerID)), record.recordJson,
                                      PostgresConnection::Value(record.LastSyncMilliseconds()),
                                      PostgresConnection::Value(record.highScore), record.playerName,
                                      PostgresConnection::Value(record.cardBackID), ids[0], ids[1], ids[2]});
}

int32_t PostgresAccountStore::CreateAccount(const RecordBuilder& build, const std::string& credentialHash) {
    return WithConnection([&](PostgresConnection& connection) {
        PostgresTransaction transaction(connection);
        // The id is drawn first because the builder needs it to make the record. A sequence does
        // not roll back, so a failed creation leaves a gap in the ids.
        auto playerID = static_cast<int32_t>(connection.Query("SELECT nextval('player_ids')", {}).Int(0, 0));
        AccountRecord record = build(playerID);
        // The account goes in before its credential, whose account_id refers to it.
        InsertAccount(connection, playerID, record);
        connection.Query("INSERT INTO credentials (hash, account_id) VALUES ($1, $2)",
                         {credentialHash, PostgresConnection::Value(playerID)});
        MoveScore(connection, std::nullopt, record.highScore);
        transaction.Commit();
        return playerID;
    });
}

// Loads accounts in bulk, all or nothing. Sign-in ids are written as the builder gives them,
// without ClaimSignInIds, so a duplicate violates the unique constraint and fails the whole
// import. No credentials are created for these accounts.
void PostgresAccountStore::ImportAccounts(int32_t count, const RecordBuilder& build) {
    WithConnection([&](PostgresConnection& connection) {
        PostgresTransaction transaction(connection);
        // All ids are fetched before the copy begins, because the connection cannot run queries
        // while COPY is receiving data.
        auto ids = connection.Query("SELECT nextval('player_ids') FROM generate_series(1, $1)",
                                    {PostgresConnection::Value(count)});
        connection.BeginCopy(COPY_ACCOUNTS);
        std::string rows;
        for (int i = 0; i < ids.Rows(); ++i) {
            auto playerID = static_cast<int32_t>(ids.Int(i, 0));
            AccountRecord record = build(playerID);
            const std::optional<std::string> fields[] = {std::to_string(playerID),
                                                         record.recordJson,
                                                         std::to_string(record.LastSyncMilliseconds()),
                                                         std::to_string(record.highScore),
                                                         record.playerName,
                                                         std::to_string(record.cardBackID),
                                                         record.signInIds[0],
                                                         record.signInIds[1],
                                                         record.signInIds[2]};
            for (size_t f = 0; f < std::size(fields); ++f) {
                if (f > 0) rows += '\t';
                AppendCopyField(rows, fields[f]);
            }
            rows += '\n';
            // Sends a chunk once it passes 1 MiB (1048576 bytes), so the buffer holds little more
            // than that plus one row however many accounts are imported.
            if (rows.size() > (1 << 20)) {
                connection.PutCopyData(rows);
                rows.clear();
            }
        }
        if (!rows.empty()) connection.PutCopyData(rows);
        // The copy has to end before the connection accepts the next statement, and the rebuild
        // has to see the copied rows.
        connection.EndCopy();
        connection.Execute(REBUILD_BUCKETS);
        transaction.Commit();
    });
}

std::optional<int32_t> PostgresAccountStore::CredentialOwner(const std::string& credentialHash) {
    return WithConnection([&](PostgresConnection& connection) -> std::optional<int32_t> {
        auto result = connection.Query("SELECT account_id FROM credentials WHERE hash = $1", {credentialHash});
        if (result.Rows() == 0) return std::nullopt;
        return static_cast<int32_t>(result.Int(0, 0));
    });
}

// Adds a credential and drops the account's oldest beyond keepAtMost. Age is judged by the growing
// id: with ids 5, 8 and 11 and a limit of 2, the credential with id 5 is deleted. A limit of 0
// would delete the new one as well.
void PostgresAccountStore::AddCredential(int32_t playerID, const std::string& credentialHash, int keepAtMost) {
    WithConnection([&](PostgresConnection& connection) {
        PostgresTransaction transaction(connection);
        connection.Query("INSERT INTO credentials (hash, account_id) VALUES ($1, $2)",
                         {credentialHash, PostgresConnection::Value(playerID)});
        connection.Query(
            "DELETE FROM credentials WHERE account_id = $1 AND id NOT IN "
            "(SELECT id FROM credentials WHERE account_id = $1 ORDER BY id DESC LIMIT $2)",
            {PostgresConnection::Value(playerID), PostgresConnection::Value(keepAtMost)});
        transaction.Commit();
    });
}

// Returns true for the first use of a token and false while its mark exists. Marks with keep_until
// before now are dropped first, and a token whose mark is gone counts as unused again, so
// keepUntil must reach at least as far as the token would still be accepted.
bool PostgresAccountStore::UseSignInToken(const std::string& tokenId, int64_t keepUntil, int64_t now) {
    return WithConnection([&](PostgresConnection& connection) {
        // Each statement on its own: rows another process is dropping at the same moment are skipped,
        // not waited for.
        connection.Query(
            "DELETE FROM used_sign_in_tokens WHERE token_id IN (SELECT token_id FROM used_sign_in_tokens "
            "WHERE keep_until < $1 FOR UPDATE SKIP LOCKED)",
            {PostgresConnection::Value(now)});
        // The key decides between processes marking the same token at once: one insert wins.
        auto marked = connection.Query(
            "INSERT INTO used_sign_in_tokens (token_id, keep_until) VALUES ($1, $2) ON CONFLICT (token_id) DO NOTHING "
            "RETURNING 1",
            {tokenId, PostgresConnection::Value(keepUntil)});
        // RETURNING yields a row only for a real insert; a conflict yields none.
        return marked.Rows() == 1;
    });
}

std::optional<StoredAccount> PostgresAccountStore::FindByID(int32_t playerID) {
    return WithConnection([&](PostgresConnection& connection) {
        return FirstAccount(
            connection.Query("SELECT id, record FROM accounts WHERE id = $1", {PostgresConnection::Value(playerID)}));
    });
}

std::optional<StoredAccount> PostgresAccountStore::FindBySignIn(SignInService service, const std::string& userID) {
    return WithConnection([&](PostgresConnection& connection) {
        // A column name cannot be a bound parameter, so it is taken from the service enum and
        // joined into the text, while the user id is bound.
        return FirstAccount(
            connection.Query("SELECT id, record FROM accounts WHERE " + SignInColumn(service) + " = $1", {userID}));
    });
}

// Decides which sign-in ids the account's columns will hold. The result starts empty, and an id
// that is not claimed stays empty and is written as null. The service's enum value is the index,
// so the enum must keep the order fb_id, play_games_id, apple_user_id that the callers bind.
PostgresAccountStore::SignInIds PostgresAccountStore::ClaimSignInIds(PostgresConnection& connection, int32_t playerID,
                                                                     const AccountRecord& posted,
                                                                     const SignInIds& current) {
    const SignInIds& wanted = posted.signInIds;
    SignInIds claimed;
    for (SignInService service : ALL_SIGN_IN_SERVICES) {
        auto i = static_cast<size_t>(service);
        // An absent id clears the column, and one the account already holds needs neither a new
        // proof nor a lookup.
        if (!wanted[i] || wanted[i] == current[i]) {
            claimed[i] = wanted[i];
            continue;
        }
        if (!posted.signInProven[i]) continue;
        // The account's own row is excluded, so only another holder blocks the claim.
        auto taken = connection.Query("SELECT 1 FROM accounts WHERE " + SignInColumn(service) + " = $1 AND id <> $2",
                                      {wanted[i], PostgresConnection::Value(playerID)});
        if (taken.Rows() == 0) claimed[i] = wanted[i];
    }
    return claimed;
}

// Stores a posted record only if its LastSync is later than the stored one. In the outcome, the
// first flag says the account exists, the second that the posted record was stored, and the
// account carries whichever record now stands.
SyncOutcome PostgresAccountStore::StoreIfNewer(int32_t playerID, const AccountRecord& posted) {
    return WithConnection([&](PostgresConnection& connection) {
        PostgresTransaction transaction(connection);
        // FOR UPDATE locks the row until the transaction ends, so two syncs of one player take
        // turns and the second compares against what the first stored. It also keeps the old score
        // valid for MoveScore.
        auto current = connection.Query(
            "SELECT last_sync, high_score, fb_id, play_games_id, apple_user_id, record FROM accounts "
            "WHERE id = $1 FOR UPDATE",
            {PostgresConnection::Value(playerID)});
        if (current.Rows() == 0) return SyncOutcome{};
        // An equal time counts as not newer: repeating a sync that was already stored changes
        // nothing and returns the stored record.
        if (posted.LastSyncMilliseconds() <= current.Int(0, 0)) {
            return SyncOutcome{true, false, StoredAccount{playerID, current.Text(0, 5)}};
        }
        auto storedScore = static_cast<int32_t>(current.Int(0, 1));
        SignInIds storedIds{current.OptionalText(0, 2), current.OptionalText(0, 3), current.OptionalText(0, 4)};
        connection.Query(UPDATE_RECORD,
                         {posted.recordJson, PostgresConnection::Value(posted.LastSyncMilliseconds()), posted.playerName,
                          PostgresConnection::Value(posted.cardBackID), PostgresConnection::Value(playerID)});
        SignInIds ids = ClaimSignInIds(connection, playerID, posted, storedIds);
        if (ids != storedIds || storedScore != posted.highScore) {
            connection.Query(UPDATE_INDEXED, {PostgresConnection::Value(posted.highScore), ids[0], ids[1], ids[2],
                                              PostgresConnection::Value(playerID)});
        }
        // The score read under the lock is the one taken out of the buckets, which keeps each
        // account counted once per level.
        if (storedScore != posted.highScore) MoveScore(connection, storedScore, posted.highScore);
        transaction.Commit();
        return SyncOutcome{true, true, StoredAccount{playerID, posted.recordJson}};
    });
}

// Applies the changes in bucket counts for a score going from one value to another; an empty
// `from` is a new account, with nothing to take away. Must run in the transaction that writes
// high_score, or the counts and the accounts could drift apart.
void PostgresAccountStore::MoveScore(PostgresConnection& connection, std::optional<int32_t> from,
                                     std::optional<int32_t> to) {
    for (const auto& delta : ScoreBuckets::Changes(from, to)) {
        connection.Query(MOVE_SCORE, {PostgresConnection::Value(delta.level), PostgresConnection::Value(delta.bucket),
                                      PostgresConnection::Value(delta.change)});
    }
}

LeaderboardPage PostgresAccountStore::Leaderboard(int32_t playerID, int count) {
    return WithConnection([&](PostgresConnection& connection) {
        // Two round trips: the asker's score, then the list and the rank in one statement (one
        // snapshot, so the two agree).
        auto own = connection.Query("SELECT high_score FROM accounts WHERE id = $1",
                                    {PostgresConnection::Value(playerID)});
        // An unknown player is ranked as if the score were 0.
        int32_t score = own.Rows() > 0 ? static_cast<int32_t>(own.Int(0, 0)) : 0;
        std::vector<Param> params;
        // Binds $1 to $8 as pairs of exclusive bounds, so RangesAbove has to give one range for
        // each level, in the order 0 to 3. The count then becomes $9.
        for (const auto& range : ScoreBuckets::RangesAbove(score)) {
            params.push_back(PostgresConnection::Value(range.above));
            params.push_back(PostgresConnection::Value(range.below));
        }
        params.push_back(PostgresConnection::Value(count));
        auto rows = connection.Query(LEADERBOARD, params);
        LeaderboardPage page;
        for (int row = 0; row < rows.Rows(); ++row) {
            // Each row carries the same rank, and the left join gives one row even without
            // accounts, so the rank is set before the null check skips that row.
            page.rank = rows.Int(row, 0);
            if (rows.IsNull(row, 1)) continue;  // no accounts at all
            page.top.push_back({static_cast<int32_t>(rows.Int(row, 1)), rows.Text(row, 2),
                                static_cast<int32_t>(rows.Int(row, 3)), static_cast<int32_t>(rows.Int(row, 4))});
        }
        return page;
    });
}

}  // namespace delvyn::backend
