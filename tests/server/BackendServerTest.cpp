// Embedding the server as the game does: loopback, port 0, its database in a given folder.
#include <gtest/gtest.h>

#include "BackendServer.h"
#include "server/support/TempFolder.h"
#include "server/support/TestServer.h"
#include "support/ProcessThreads.h"

namespace delvyn::backend::test {
namespace {

// Every call with the same folder names the same data folder, which is how a second server finds
// the accounts of a first one.
BackendServerOptions EmbeddedOptions(const TempFolder& folder, const Clock& clock) {
    BackendServerOptions options;
    options.dataFolder = folder.Path() / "backend";
    options.contentFile = FixturePath("content.json");
    options.settingsFile = FixturePath("settings.json");
    // Only the address is handed over, so the clock has to outlive the server. The tests declare
    // the clock before the server, so it is destroyed after it.
    options.clock = &clock;
    options.logSink = [](const std::string&) {};
    return options;
}

TEST(BackendServerTest, StartsOnAFreeLoopbackPortAndKeepsAccountsInItsFolderAcrossRestarts) {
    TempFolder folder;
    delvyn::test::StepClock clock;
    std::string credential;
    {
        // The inner scope ends this server's life before another one opens the same data folder.
        // The credential is declared outside it because the login after the restart needs it.
        BackendServer server(EmbeddedOptions(folder, clock));
        server.Start();
        ASSERT_GT(server.Port(), 0);
        EXPECT_EQ(server.BaseUrl(), "http://127.0.0.1:" + std::to_string(server.Port()) + "/");
        httplib::Client client("127.0.0.1", server.Port());
        auto registered = client.Post("/players/register", R"({"player": {}})", "application/json");
        // The result is tested before it is dereferenced, because httplib hands back an empty one
        // when no answer arrived.
        ASSERT_TRUE(registered);
        ASSERT_EQ(registered->status, 200);
        credential = registered->get_header_value(Credential::CREDENTIAL_HEADER);
        server.Stop();
        EXPECT_FALSE(client.Get("/assets")) << "nothing answers after Stop";
        server.Stop();  // a second stop is harmless
    }
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "backend" / BackendServer::DATABASE_FILE));

    // A new client is made for this server as well, since its port need not be the one the first
    // server had.
    BackendServer again(EmbeddedOptions(folder, clock));
    again.Start();
    httplib::Client client("127.0.0.1", again.Port());
    // The account registered above was the first in an empty database, so its id is 1. A 200 here
    // needs both the account and its credential to have been read back from the folder.
    auto login = client.Post("/players/login", {{"Authorization", "Bearer " + credential}},
                             R"({"player": {"PlayerID": 1}})", "application/json");
    ASSERT_TRUE(login);
    EXPECT_EQ(login->status, 200) << login->body;
}

TEST(BackendServerTest, StartFailuresSayWhatFailed) {
    TempFolder folder;
    delvyn::test::StepClock clock;
    // Stays running to the end of the test, so that its port is really taken when the busy-port
    // case tries it.
    BackendServer first(EmbeddedOptions(folder, clock));
    first.Start();

    auto expectFailure = [&](BackendServerOptions options, const std::string& expected) {
        // Constructed outside the try block, so that only an exception from Start is compared with
        // the expected text.
        BackendServer server(std::move(options));
        try {
            server.Start();
            ADD_FAILURE() << "started although: " << expected;
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    };
    auto busyPort = EmbeddedOptions(folder, clock);
    busyPort.port = first.Port();
    expectFailure(busyPort, "cannot listen on 127.0.0.1:" + std::to_string(first.Port()));
    auto noContent = EmbeddedOptions(folder, clock);
    noContent.contentFile = folder.Path() / "missing.json";
    expectFailure(noContent, "cannot read the content file");
    auto badDatabase = EmbeddedOptions(folder, clock);
    // Port 1 of the local machine is not where a PostgreSQL server is expected to listen, so the
    // connection attempt fails.
    badDatabase.database = "postgresql://nobody@127.0.0.1:1/none";
    expectFailure(badDatabase, "cannot connect to PostgreSQL");
}

// The fixture's settings ask for 2 I/O threads and 8 workers; an embedding may ask for fewer.
TEST(BackendServerTest, RunsTheThreadsItsSettingsOrItsEmbeddingAskFor) {
    // An empty count leaves the number to the settings file, and a given one replaces it for that
    // pool alone.
    struct Case {
        std::optional<int> ioThreads;
        std::optional<int> workerThreads;
        int expectedThreads;
    };
    // In the third case the embedding gives 1 I/O thread and the settings still give 8 workers, so
    // 9 threads are expected.
    const Case cases[] = {{std::nullopt, std::nullopt, 2 + 8}, {1, 1, 1 + 1}, {1, std::nullopt, 1 + 8}, {3, 2, 3 + 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "io " << c.ioThreads.value_or(-1) << ", workers "
                                        << c.workerThreads.value_or(-1));
        TempFolder folder;
        delvyn::test::StepClock clock;
        auto options = EmbeddedOptions(folder, clock);
        options.ioThreads = c.ioThreads;
        options.workerThreads = c.workerThreads;
        // Taken before the server is constructed and compared before the client exists, so the
        // difference holds the server's threads and not those the test process already had.
        const int before = delvyn::test::ProcessThreads();
        BackendServer server(std::move(options));
        server.Start();
        EXPECT_EQ(delvyn::test::ProcessThreads() - before, c.expectedThreads);
        httplib::Client client("127.0.0.1", server.Port());
        // A thread count alone would not show that the pools work together, so a request is
        // answered too, even with one thread in each.
        auto registered = client.Post("/players/register", R"({"player": {}})", "application/json");
        ASSERT_TRUE(registered);
        EXPECT_EQ(registered->status, 200) << registered->body;
    }
}

TEST(BackendServerTest, RefusesToStartWithoutThreads) {
    TempFolder folder;
    delvyn::test::StepClock clock;
    // Each pair empties one pool and leaves the other with a thread, so neither check can hide
    // behind the other.
    for (auto [io, workers] : {std::pair{0, 1}, std::pair{1, 0}}) {
        auto options = EmbeddedOptions(folder, clock);
        options.ioThreads = io;
        options.workerThreads = workers;
        BackendServer server(std::move(options));
        try {
            server.Start();
            ADD_FAILURE() << "started with " << io << " I/O and " << workers << " worker threads";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find("at least one I/O thread and one worker"), std::string::npos)
                << error.what();
        }
    }
}

}  // namespace
}  // namespace delvyn::backend::test
