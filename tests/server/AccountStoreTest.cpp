// The account stores directly, on SQLite and (when DELVYN_TEST_PG_URL is set) PostgreSQL: the
// conflict rule under concurrent syncs, ranks against a brute-force count, imports and credentials.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>
#include <thread>

#include "AccountStoreFactory.h"
#include "common/IsoDate.h"
#include "server/support/TestDatabase.h"

namespace delvyn::backend::test {
namespace {

// The same arguments give the same recordJson, so tests can compare whole strings to see which
// copy a store kept. Score and time appear both in the fields and in the JSON, and the two must
// agree. The default time of 0 is older than the other instants used here, so a later sync counts
// as newer.
AccountRecord Record(int32_t playerID, int32_t score, int64_t lastSyncMs = 0) {
    AccountRecord record;
    record.lastSync = DateTime(std::chrono::milliseconds(lastSyncMs));
    record.highScore = score;
    record.playerName = "P" + std::to_string(playerID);
    record.cardBackID = playerID % 7;
    record.recordJson = "{\"PlayerID\":" + std::to_string(playerID) + ",\"EndlessHighScore\":" + std::to_string(score) +
                        ",\"LastSync\":\"" + IsoDate::Format(record.lastSync) + "\"}";
    return record;
}

// Each TEST_P below runs once for each store kind, on a database of its own, so ids and ranks
// start afresh in every test.
class AccountStoreTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        database = TestDatabase::Create(GetParam());
        // No database means that this kind can't be tested here. A skip in SetUp also skips the
        // test body, so store is never used while it is null.
        if (!database) GTEST_SKIP() << POSTGRES_SKIP_MESSAGE;
        store = AccountStoreFactory::Open(database->Url());
    }

    int32_t Create(int32_t score, const std::string& credentialHash = "") {
        // Shared by all tests in the process, so accounts made without a named credential never
        // share a hash: "hash-1", "hash-2" and so on.
        static int counter = 0;
        std::string hash = credentialHash.empty() ? "hash-" + std::to_string(++counter) : credentialHash;
        // The store picks the id and passes it to the callback, because the JSON has to contain
        // the id before the record is saved.
        return store->CreateAccount([&](int32_t id) { return Record(id, score); }, hash);
    }

    // Ranks as defined: the number of accounts with a strictly higher score.
    static int64_t BruteForceRank(const std::vector<int32_t>& scores, int32_t score) {
        // Strictly higher, so the best score has rank 0 and equal scores share a rank: with 50, 50
        // and 99, both fifties have rank 1.
        return std::count_if(scores.begin(), scores.end(), [&](int32_t other) { return other > score; });
    }

    // Declared before store, so the store is closed before its database goes away.
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<AccountStore> store;
};

TEST_P(AccountStoreTest, ConcurrentSyncsOfOneAccountKeepTheLatestCopy) {
    int32_t id = Create(0);
    constexpr int THREADS = 8;
    constexpr int SYNCS = 40;
    std::vector<std::thread> threads;
    threads.reserve(THREADS);
    for (int t = 0; t < THREADS; ++t) {
        threads.emplace_back([&, t] {
            // Interleaved instants: thread t writes t, t + 8, t + 16, ... in a shuffled order.
            std::vector<int64_t> instants;
            instants.reserve(SYNCS);
            // Across the threads each instant from 1 to 320 occurs once: thread 0 has 1, 9, 17 and
            // so on, and thread 7 ends at 1 + 7 + 8 * 39 = 320.
            for (int i = 0; i < SYNCS; ++i) instants.push_back(1 + t + THREADS * i);
            // Seeded with the thread's number, so each thread has its own order. Older copies
            // therefore often arrive after newer ones, which is the case under test.
            std::shuffle(instants.begin(), instants.end(), std::mt19937(static_cast<unsigned>(t)));
            for (int64_t instant : instants) {
                // The score equals the instant, so the stored score shows which copy won.
                store->StoreIfNewer(id, Record(id, static_cast<int32_t>(instant), instant));
            }
        });
    }
    for (auto& thread : threads) thread.join();
    int64_t latest = THREADS * SYNCS;
    EXPECT_EQ(store->FindByID(id)->recordJson, Record(id, static_cast<int32_t>(latest), latest).recordJson);
    auto page = store->Leaderboard(id, 10);
    ASSERT_EQ(page.top.size(), 1u);
    EXPECT_EQ(page.top[0].score, latest) << "the score index followed every stored change";

    // Instant 319 is older than the stored 320: the account is found, nothing is written, and the
    // outcome hands back the copy that was kept.
    SyncOutcome stale = store->StoreIfNewer(id, Record(id, 5, latest - 1));
    EXPECT_TRUE(stale.found);
    EXPECT_FALSE(stale.stored);
    EXPECT_EQ(stale.current.recordJson, Record(id, static_cast<int32_t>(latest), latest).recordJson);
    // A newer instant doesn't create an account; an unknown id is reported as not found.
    EXPECT_FALSE(store->StoreIfNewer(9999, Record(9999, 5, latest + 1)).found);
}

TEST_P(AccountStoreTest, RanksMatchABruteForceCountThroughScoreChanges) {
    std::mt19937 random(7);
    // Scores around bucket edges and the extremes, with many ties.
    const int32_t interesting[] = {
        std::numeric_limits<int32_t>::min(), -1, 0, 0, 1, 255, 256, 257, 65535, 65536, 16777215, 16777216,
        std::numeric_limits<int32_t>::max()};
    std::vector<int32_t> scores;
    for (int32_t score : interesting) {
        Create(score);
        scores.push_back(score);
    }
    std::uniform_int_distribution<int32_t> someScore(0, 70000);
    for (int i = 0; i < 40; ++i) {
        // Integer division drops the last two digits, so 69999 becomes 69900.
        scores.push_back(someScore(random) / 100 * 100);  // coarse, so that ties happen
        Create(scores.back());
    }
    auto checkRanks = [&](const char* when) {
        for (size_t i = 0; i < scores.size(); ++i) {
            // Accounts are numbered from 1 in the order of creation, so scores[0] belongs to
            // player 1. Creating another account between these would break the mapping.
            auto id = static_cast<int32_t>(i + 1);
            EXPECT_EQ(store->Leaderboard(id, 1).rank, BruteForceRank(scores, scores[i])) << when << ", player " << id;
        }
    };
    checkRanks("after creation");
    std::uniform_int_distribution<size_t> somePlayer(0, scores.size() - 1);
    for (int change = 0; change < 30; ++change) {
        size_t i = somePlayer(random);
        // Every third change copies the current score of a randomly picked player, which keeps
        // making ties; the others draw a new score.
        scores[i] = change % 3 == 0 ? scores[somePlayer(random)] : someScore(random);
        auto id = static_cast<int32_t>(i + 1);
        // The instant grows with each change, so a player picked twice still has a newer copy the
        // second time. With a fixed instant the second store would be refused.
        ASSERT_TRUE(store->StoreIfNewer(id, Record(id, scores[i], 1000 + change)).stored);
    }
    checkRanks("after score changes");

    auto page = store->Leaderboard(1, 100);
    // There are 13 chosen and 40 random scores, 53 accounts in all, so a page of 100 holds
    // everyone.
    ASSERT_EQ(page.top.size(), scores.size());
    for (size_t i = 1; i < page.top.size(); ++i) {
        const auto& above = page.top[i - 1];
        const auto& below = page.top[i];
        // Higher scores come first and ties go by ascending id, which leaves exactly one valid
        // order.
        EXPECT_TRUE(above.score > below.score || (above.score == below.score && above.playerID < below.playerID))
            << "place " << i;
    }
}

TEST_P(AccountStoreTest, ImportedAccountsAreRankedAndNumberedAfterExistingOnes) {
    int32_t first = Create(50);
    // With one account present, the 1000 imported ones take ids 2 to 1001.
    store->ImportAccounts(1000, [](int32_t id) { return Record(id, id % 100); });
    int32_t next = Create(99);
    EXPECT_GT(next, 1001) << "ids continue after the imported ones";
    // Scores of imported ids 2..1001 are id % 100; player 1 has 50 and the last one 99.
    std::vector<int32_t> scores = {50};
    for (int32_t id = 2; id <= 1001; ++id) scores.push_back(id % 100);
    scores.push_back(99);
    EXPECT_EQ(store->Leaderboard(first, 3).rank, BruteForceRank(scores, 50));
    auto page = store->Leaderboard(next, 3);
    // Imported ids such as 99 and 199 also have 99 points, but nobody has more, so the newcomer's
    // rank is 0 although it isn't listed first.
    EXPECT_EQ(page.rank, 0);
    EXPECT_EQ(page.top[0].score, 99);
    EXPECT_EQ(page.top[0].playerID, 99) << "equal scores by ascending id: imported id 99 comes first";
    EXPECT_EQ(store->FindByID(500)->recordJson, Record(500, 0).recordJson);
}

TEST_P(AccountStoreTest, CredentialsBelongToOneAccountAndOnlyTheNewestAreKept) {
    int32_t alice = Create(0, "alice-1");
    int32_t bob = Create(0, "bob-1");
    EXPECT_EQ(store->CredentialOwner("alice-1"), alice);
    EXPECT_EQ(store->CredentialOwner("bob-1"), bob);
    EXPECT_EQ(store->CredentialOwner("nobody"), std::nullopt);
    // The last argument is how many credentials the account keeps. After alice-2 there are two;
    // alice-3 would be the third, so the oldest, alice-1, goes.
    store->AddCredential(alice, "alice-2", 2);
    store->AddCredential(alice, "alice-3", 2);
    EXPECT_EQ(store->CredentialOwner("alice-1"), std::nullopt);
    EXPECT_EQ(store->CredentialOwner("alice-2"), alice);
    EXPECT_EQ(store->CredentialOwner("alice-3"), alice);
    EXPECT_EQ(store->CredentialOwner("bob-1"), bob) << "another account's credentials are untouched";
}

TEST_P(AccountStoreTest, SignInIdsFindTheirAccount) {
    AccountRecord linked = Record(1, 0, 10);
    // Sign-in ids are held per service, indexed by the enum, so the same text under another
    // service is a different id.
    linked.signInIds[static_cast<size_t>(SignInService::PlayGames)] = "pg-1";
    linked.signInProven[static_cast<size_t>(SignInService::PlayGames)] = true;
    int32_t id = store->CreateAccount([&](int32_t) { return linked; }, "h");
    EXPECT_EQ(store->FindBySignIn(SignInService::PlayGames, "pg-1")->playerID, id);
    EXPECT_FALSE(store->FindBySignIn(SignInService::Facebook, "pg-1")) << "ids of one service only";
    EXPECT_FALSE(store->FindBySignIn(SignInService::PlayGames, "pg-1' OR '1'='1")) << "values are parameters";
}

TEST_P(AccountStoreTest, ASignInTokenIsUsedOnceAndItsMarkIsDroppedOnceItExpires) {
    // The second argument is when the mark expires, the third the current time. A mark still
    // blocks at exactly its expiry, 2000, and gives way at 2001.
    EXPECT_TRUE(store->UseSignInToken("facebook:a", 2000, 1000));
    EXPECT_FALSE(store->UseSignInToken("facebook:a", 2000, 1000)) << "a second use";
    EXPECT_FALSE(store->UseSignInToken("facebook:a", 2000, 2000)) << "kept up to its time";
    EXPECT_TRUE(store->UseSignInToken("apple:a", 2000, 1000)) << "ids of other services are others";

    // Another store on the same database (a restart, or a second server process) sees the marks.
    auto other = AccountStoreFactory::Open(database->Url());
    EXPECT_FALSE(other->UseSignInToken("facebook:a", 2000, 1500));
    EXPECT_TRUE(other->UseSignInToken("facebook:b", 3000, 1500));

    // Past its time a mark is dropped by the next use: the table keeps only live tokens.
    EXPECT_TRUE(store->UseSignInToken("facebook:c", 5000, 2001));
    EXPECT_TRUE(store->UseSignInToken("facebook:a", 5000, 2001)) << "the expired mark was dropped";
    // This mark expires at 3000. The later expiry offered here doesn't replace it, and the use is
    // refused.
    EXPECT_FALSE(store->UseSignInToken("facebook:b", 5000, 2001)) << "a live mark stays";
}

TEST_P(AccountStoreTest, ConcurrentUsesOfOneTokenLetOneThrough) {
    // A second store on the same database, so the rule has to hold in the database and not merely
    // inside one store object.
    auto other = AccountStoreFactory::Open(database->Url());
    std::atomic<int> taken{0};
    std::vector<std::thread> threads;
    threads.reserve(8);
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            // Even threads use one store and odd threads the other. All eight try the same 20
            // tokens, 160 tries in all, and none expires, as the time stays at 1000 against 9000.
            AccountStore& mine = t % 2 == 0 ? *store : *other;
            for (int i = 0; i < 20; ++i) {
                if (mine.UseSignInToken("playgames:" + std::to_string(i), 9000, 1000)) ++taken;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(taken.load(), 20) << "each of the 20 tokens exactly once, over two stores on one database";
}

// Both kinds are always listed; where there is no PostgreSQL database, SetUp skips those tests.
INSTANTIATE_TEST_SUITE_P(Stores, AccountStoreTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         StoreKindNamer());

}  // namespace
}  // namespace delvyn::backend::test
