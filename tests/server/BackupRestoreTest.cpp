// The restore drill: a database backed up while the server runs and writes, restored into a new
// database, a server started on it, and a player logging in there with the credential the device
// already holds. SQLite through SqliteBackup (delvyn-server --backup / --restore); PostgreSQL through
// pg_dump and pg_restore when DELVYN_TEST_PG_URL is set and the tools are installed.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <thread>

#include <sqlite3.h>

#include "AccountStoreFactory.h"
#include "PostgresConnection.h"
#include "ServerCommandLine.h"
#include "SqliteBackup.h"
#include "server/support/TestDatabase.h"
#include "server/support/TestServer.h"

namespace delvyn::backend::test {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// What a device would hold. Tests change the record and sync it again with the same credential.
struct Registered {  // NOLINT(bugprone-exception-escape): its implicit moves move a JSON value, which does not throw
    int id = 0;
    std::string credential;
    json record;
};

// Uses EXPECT and not ASSERT because the function returns a value, and gtest's ASSERT macros only
// compile in functions returning void.
Registered RegisterWithCoins(TestServer& server, int coins) {
    auto answer = server.Register();
    EXPECT_EQ(answer.status, 200) << answer.body;
    // The id is a placeholder until the next line reads the real one out of the record the server
    // answered with.
    Registered player{0, answer.credential, answer.Json()};
    player.id = player.record["PlayerID"].get<int>();
    player.record["Coins"] = coins;
    player.record["LastSync"] = "2024-05-01T10:00:00Z";
    EXPECT_EQ(server.Sync(player.record, player.credential).status, 200);
    return player;
}

// The player's copy as a login with the device's credential finds it (status 0 when refused).
json LoggedIn(TestServer& server, const Registered& player) {
    auto login = server.Post("players/login", TestServer::Envelope({{"PlayerID", player.id}}),
                             TestServer::Bearer(player.credential));
    // A refused login is reported here and gives a null JSON value. Comparing its Coins with a
    // number then fails in the caller as well.
    EXPECT_EQ(login.status, 200) << login.body;
    return login.status == 200 ? login.Json()["player"] : json();
}

// Writes to the store on a thread of its own until stopped: a later copy of one account and, now
// and then, a new account.
class BusyWriter {
public:
    // Writing begins at once in the constructor. The store is kept by reference, so it has to
    // outlive the writer.
    BusyWriter(AccountStore& accounts, int playerID) : store(accounts), thread([this, playerID] { Run(playerID); }) {}
    // Joining here matters when a failed ASSERT leaves the test early, since destroying a
    // std::thread that is still joinable ends the process.
    ~BusyWriter() { Stop(); }

    // The count runs from the start of the writer and not from the call. Waiting for 50 and later
    // for 100 therefore waits for at most fifty further writes the second time.
    void WaitForWrites(int count) const {
        while (writes.load() < count) std::this_thread::yield();
    }
    void Stop() {
        stop = true;
        // The check lets Stop be called by hand and again by the destructor.
        if (thread.joinable()) thread.join();
    }

private:
    void Run(int playerID) {
        for (int64_t i = 1; !stop; ++i) {
            AccountRecord record;
            // Each round is dated one second after the one before, so StoreIfNewer meets a newer
            // copy every time. The base of sixty 365-day years has to lie past the 2024 date of
            // RegisterWithCoins, or the player's synced copy would be kept instead.
            record.lastSync = DateTime(std::chrono::hours(24 * 365 * 60) + std::chrono::seconds(i));
            record.recordJson =
                json{{"PlayerID", playerID}, {"Coins", i}, {"LastSync", IsoDate::Format(record.lastSync)}}.dump();
            store.StoreIfNewer(playerID, record);
            // Rounds 10, 20, 30 and so on add an account, each with a different text as its second
            // argument. This comes before the count goes up, so once WaitForWrites(50) returns,
            // five such accounts have been asked for.
            if (i % 10 == 0) store.CreateAccount([&](int32_t) { return record; }, "busy-" + std::to_string(i));
            ++writes;
        }
    }

    AccountStore& store;
    std::atomic<bool> stop{false};
    std::atomic<int> writes{0};
    // Declared last because members are initialised in order of declaration, and the thread uses
    // the store, the flag and the counter as soon as it starts.
    std::thread thread;
};

// The number is the length of the leaderboard's list, so it is right only while every account
// appears there and there are no more than a million.
int64_t AccountCount(AccountStore& store) { return static_cast<int64_t>(store.Leaderboard(0, 1'000'000).top.size()); }

TEST(BackupRestoreTest, ASqliteBackupTakenWhileTheServerWritesRestoresAndLogsIn) {
    TempFolder folder;
    const fs::path live = folder.Path() / "live" / "accounts.sqlite";
    const fs::path backup = folder.Path() / "backups" / "accounts-backup.sqlite";
    const fs::path restored = folder.Path() / "restored" / "accounts.sqlite";

    auto server = std::make_unique<TestServer>("sqlite:" + live.string());
    Registered alice = RegisterWithCoins(*server, 777);
    Registered bob = RegisterWithCoins(*server, 5);
    // Belongs to the running server, so it is not used after the server is reset below.
    AccountStore& store = server->server->Service().Store();
    int64_t backedUp = 0;
    // Counted before the writer starts. Accounts are only added from here on, so the backup can
    // hold more than this but not fewer.
    int64_t before = AccountCount(store);
    {
        // The scope joins the writer before the counts are compared and before the server that
        // owns its store goes away.
        BusyWriter writer(store, bob.id);
        // By the fiftieth write bob's stored copy has at least 50 coins, which is what the later
        // check for more than 5 rests on.
        writer.WaitForWrites(50);
        backedUp = SqliteBackup::Copy(live, backup);
        writer.WaitForWrites(100);  // the server goes on writing after the backup
    }
    EXPECT_GE(backedUp, before);
    EXPECT_LT(backedUp, AccountCount(store)) << "accounts made after the backup are not in it";
    EXPECT_FALSE(fs::exists(backup.string() + ".partial"));
    EXPECT_FALSE(fs::exists(backup.string() + "-wal")) << "the backup is one self-contained file";
    EXPECT_THROW(SqliteBackup::Copy(live, backup), std::runtime_error) << "an existing backup is not overwritten";
    // The live server is gone before the restore, so the logins below can only be answered from
    // the restored file.
    server.reset();

    // Restore as delvyn-server --restore BACKUP --db sqlite:RESTORED does.
    auto parsed = ServerCommandLine::Parse({"--restore", backup.string(), "--db", "sqlite:" + restored.string()}, "assets",
                                           "");
    ASSERT_EQ(parsed.action, ServerCommandLine::Action::Restore) << parsed.error;
    // Check and Copy both return the number of accounts, so the figure from the backup can be
    // followed through the check and the restore.
    EXPECT_EQ(SqliteBackup::Check(parsed.file), backedUp);
    fs::path target = SqliteBackup::FileOf(ServerCommandLine::DatabaseUrl(parsed.options));
    EXPECT_EQ(target, restored);
    EXPECT_EQ(SqliteBackup::Copy(parsed.file, target), backedUp);

    TestServer again("sqlite:" + restored.string());
    EXPECT_EQ(LoggedIn(again, alice)["Coins"], 777) << "the device's credential logs in on the restored database";
    json bobCopy = LoggedIn(again, bob);
    EXPECT_GT(bobCopy["Coins"].get<int>(), 5) << "writes before the backup are in it";
    // The new date is later than the May one of the first sync. With an older date the stored copy
    // of 777 coins would win and the check for 800 would fail.
    alice.record["Coins"] = 800;
    alice.record["LastSync"] = "2024-06-01T10:00:00Z";
    EXPECT_EQ(again.Sync(alice.record, alice.credential).status, 200) << "and the restored database takes writes";
    EXPECT_EQ(LoggedIn(again, alice)["Coins"], 800);
    EXPECT_THROW(SqliteBackup::Copy(backup, restored), std::runtime_error) << "a restore never overwrites a database";
}

TEST(BackupRestoreTest, DamagedOrForeignBackupsAreRefusedWithAReason) {
    TempFolder folder;
    const fs::path garbage = folder.Path() / "garbage.sqlite";
    // Plain letters where SQLite expects its file header, so this is no database at all.
    std::ofstream(garbage) << std::string(8192, 'x');
    const fs::path foreign = folder.Path() / "foreign.sqlite";
    {
        TestServer server("sqlite:" + (folder.Path() / "live.sqlite").string());
        RegisterWithCoins(server, 1);
    }
    SqliteBackup::Copy(folder.Path() / "live.sqlite", folder.Path() / "good.sqlite");
    // A page of the accounts' table overwritten in the middle of the file.
    const fs::path damaged = folder.Path() / "damaged.sqlite";
    fs::copy_file(folder.Path() / "good.sqlite", damaged);
    {
        // Opened for reading and writing together, because opening an fstream for output alone
        // would empty the file.
        std::fstream file(damaged, std::ios::in | std::ios::out | std::ios::binary);
        // Starting from the middle leaves the header at the front intact, so the file still looks
        // like SQLite and the damage has to be found further in.
        file.seekp(static_cast<std::streamoff>(fs::file_size(damaged) / 2));
        file << std::string(4096, '\xff');
    }
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(foreign.c_str(), &db), SQLITE_OK);
        // A sound SQLite file with a table of its own, so it can be refused only for what it
        // lacks.
        EXPECT_EQ(sqlite3_exec(db, "CREATE TABLE notes (text TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
        sqlite3_close(db);
    }

    const std::pair<fs::path, const char*> refused[] = {
        {folder.Path() / "missing.sqlite", "there is no backup"},
        {garbage, "is not a readable SQLite database"},
        {damaged, ""},
        {foreign, "holds no account database"},
    };
    for (const auto& [file, reason] : refused) {
        try {
            SqliteBackup::Check(file);
            ADD_FAILURE() << file << " was taken as a good backup";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(reason), std::string::npos) << error.what();
            // The message has to name the file besides giving the reason, so that an operator
            // knows which backup was meant.
            EXPECT_NE(std::string(error.what()).find(file.filename().string()), std::string::npos) << error.what();
        }
    }
    // The undamaged copy passes the same check, with the one account registered above, so the
    // refusals are not down to Check refusing everything.
    EXPECT_EQ(SqliteBackup::Check(folder.Path() / "good.sqlite"), 1);
    EXPECT_THROW(SqliteBackup::FileOf("postgresql://u@h/db"), std::runtime_error);
}

// pg_dump / pg_restore from PATH or the PostgreSQL 15 folder; empty when missing.
std::string PostgresTool(const std::string& name) {
    // The folders are tried in this order and the first file found wins, so the version 15 tools
    // come before those in /usr/bin.
    for (const std::string& folder : {std::string("/usr/lib/postgresql/15/bin/"), std::string("/usr/bin/")}) {
        if (fs::exists(folder + name)) return folder + name;
    }
    return "";
}

// `base` with its database name replaced.
std::string WithDatabase(const std::string& base, const std::string& database) {
    size_t query = base.find('?');
    size_t slash = base.rfind('/', query);
    return base.substr(0, slash + 1) + database + (query == std::string::npos ? "" : base.substr(query));
}

TEST(BackupRestoreTest, APostgresDumpRestoresIntoANewDatabaseAndLogsIn) {
    auto database = TestDatabase::Create(StoreKind::Postgres);
    if (!database) GTEST_SKIP() << POSTGRES_SKIP_MESSAGE;
    std::string dump = PostgresTool("pg_dump");
    std::string restore = PostgresTool("pg_restore");
    if (dump.empty() || restore.empty()) GTEST_SKIP() << "pg_dump or pg_restore is not installed";

    TempFolder folder;
    const fs::path file = folder.Path() / "accounts.dump";
    Registered alice;
    {
        TestServer server(database->Url());
        alice = RegisterWithCoins(server, 321);
        // The writer replaces alice's own copy, so her coins in the dump may be 321 or a number
        // from the writer. That is why the check after the restore asks only for more than 0.
        BusyWriter writer(server.server->Service().Store(), alice.id);
        writer.WaitForWrites(20);
        // The README's command: one consistent snapshot, while the server writes.
        std::string command = dump + " --format=custom --schema=" + database->Schema() + " --file=" + file.string() +
                              " '" + database->BaseUrl() + "' 2>&1";
        // A failure leaves the test from here, and the writer's destructor then stops and joins
        // its thread.
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    // Named after the test's schema, so the new database is told apart by the same name as the
    // test database it came from.
    std::string restoredName = "restore_" + database->Schema();
    PostgresConnection(database->BaseUrl()).Execute(("CREATE DATABASE " + restoredName).c_str());
    std::string restoredUrl = WithDatabase(database->BaseUrl(), restoredName);
    // With --no-owner the restored objects belong to the connecting role, so the roles of the
    // source database are not needed.
    std::string command = restore + " --no-owner --dbname='" + restoredUrl + "' " + file.string() + " 2>&1";
    int restored = std::system(command.c_str());
    {
        ASSERT_EQ(restored, 0) << command;
        // The dump keeps its tables in the test's schema, so the server must be told to look
        // there. The option joins an existing query with & or starts one with ?, and %3D is an
        // encoded equals sign.
        std::string url = restoredUrl + (restoredUrl.find('?') == std::string::npos ? "?" : "&") +
                          "options=-csearch_path%3D" + database->Schema();
        TestServer server(url);
        json copy = LoggedIn(server, alice);
        EXPECT_GT(copy["Coins"].get<int>(), 0) << "the device's credential logs in on the restored database";
        Registered fresh = RegisterWithCoins(server, 1);
        // Holds only if the restore also brought back the position of the id sequence. Otherwise a
        // new account could be given an id that is already taken.
        EXPECT_GT(fresh.id, alice.id) << "new ids continue after the restored ones";
    }
    // Comes after the block because PostgreSQL refuses to drop a database while sessions, here the
    // server's, are still connected to it.
    PostgresConnection(database->BaseUrl()).Execute(("DROP DATABASE " + restoredName).c_str());
}

}  // namespace
}  // namespace delvyn::backend::test
