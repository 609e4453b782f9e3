// The desktop game's default: the embedded backend on a loopback port, reached with libcurl like a
// remote backend would be.
#include <gtest/gtest.h>

#include <functional>

#include "common/DebugLog.h"
#include "common/IsoDate.h"
#include "online/CredentialStore.h"
#include "online/EmbeddedBackend.h"
#include "online/Server.h"
#include "platform/World.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/headless/MemorySecureStore.h"
#include "support/ProcessThreads.h"

namespace delvyn {
namespace {

// Polls until `done` holds, waiting on the network between polls (bounded, never a sleep).
bool PollUntil(CurlHttp& http, const std::function<bool()>& done) {
    // The bound counts rounds, not time. A backend that never answers ends the loop after 1000
    // rounds, so the caller's ASSERT fails instead of the test hanging. The second test of the
    // condition skips the wait when the poll just made has delivered the answer.
    for (int round = 0; round < 1000 && !done(); ++round) {
        http.Poll();
        if (!done()) http.Wait(10);
    }
    return done();
}

TEST(LoopbackBackendTest, RegistersAndLogsInOverRealHttpOnAFreePort) {
    World world;
    world.Add<DebugLog>();
    EmbeddedBackend backend;
    std::string error;
    ASSERT_TRUE(backend.StartLoopback({"", EmbeddedBackend::DefaultAssetsFolder(), ""}, error)) << error;
    // Searching backwards from position 0 makes rfind a starts-with test: it gives 0 when the
    // prefix is there and npos otherwise. The port that follows is chosen at run time, so it is
    // not compared.
    ASSERT_EQ(backend.BaseUrl().rfind("http://127.0.0.1:", 0), 0u) << backend.BaseUrl();

    // Locals are destroyed in reverse order, so the server goes before the HTTP client and the
    // credential store it was built on. Keep this order when adding to the set.
    MemorySecureStore secure;
    CredentialStore credentials(secure);
    CurlHttp http;
    Server server(http, credentials, backend.BaseUrl());

    std::optional<RegisterPlayerAnswer> registered;
    server.RegisterPlayer(Server::PlayerDict(Player{}), [&](const RegisterPlayerAnswer& answer) { registered = answer; });
    ASSERT_TRUE(PollUntil(http, [&] { return registered.has_value(); }));
    // An ASSERT, because the next line reads through the optional; with an EXPECT the test would
    // go on to dereference an empty one.
    ASSERT_TRUE(registered->player) << registered->error.value_or("");
    const int playerID = registered->player->PlayerID;
    // Registration has already stored a credential under the new id. The login below passes no
    // proof, so it relies on this one.
    EXPECT_TRUE(credentials.For(playerID).has_value());

    Player posted;
    posted.PlayerID = playerID;
    // A login that fails also calls back, but without a player. Waiting on this flag instead of on
    // the player lets such a login end the wait at once, and the check after it then reports the
    // failure.
    bool answered = false;
    std::optional<Player> loggedIn;
    server.PlayerLogin(Server::PlayerDict(posted), [&](std::optional<Player> player, bool, const std::string&) {
        answered = true;
        loggedIn = std::move(player);
    });
    ASSERT_TRUE(PollUntil(http, [&] { return answered; }));
    ASSERT_TRUE(loggedIn);
    EXPECT_EQ(loggedIn->PlayerID, playerID);

    // Stopped, it is an unreachable backend: the login fails as a network error.
    backend.Stop();
    // The client, the credential and the posted record stay the same, so the stopped backend is
    // the only difference. The flag must be reset first, or PollUntil would return true without
    // polling and the text would still be empty.
    std::string failure;
    answered = false;
    server.PlayerLogin(Server::PlayerDict(posted), [&](const std::optional<Player>&, bool, const std::string& e) {
        answered = true;
        failure = e;
    });
    ASSERT_TRUE(PollUntil(http, [&] { return answered; }));
    EXPECT_EQ(failure, "NETWORK ERROR");
}

// The desktop game runs it for its one player: a handful of threads, not a public server's pool, and
// a player still registers, logs in and syncs through them.
TEST(LoopbackBackendTest, ServesOnePlayerWithAHandfulOfThreads) {
    constexpr int HANDFUL = 4;
    World world;
    world.Add<DebugLog>();
    // Counted before the backend exists, so threads the process already had drop out of the
    // difference.
    const int before = test::ProcessThreads();
    EmbeddedBackend backend;
    EmbeddedBackend::Options options{"", EmbeddedBackend::DefaultAssetsFolder(), ""};
    std::string error;
    ASSERT_TRUE(backend.StartLoopback(options, error)) << error;
    // An exact match is possible here because the HTTP client is created only further down; the
    // backend is all that has started since the first count.
    EXPECT_EQ(test::ProcessThreads() - before, options.ioThreads + options.workerThreads);
    EXPECT_LE(options.ioThreads + options.workerThreads, HANDFUL);

    MemorySecureStore secure;
    CredentialStore credentials(secure);
    CurlHttp http;
    Server server(http, credentials, backend.BaseUrl());
    std::optional<RegisterPlayerAnswer> registered;
    server.RegisterPlayer(Server::PlayerDict(Player{}), [&](const RegisterPlayerAnswer& answer) { registered = answer; });
    ASSERT_TRUE(PollUntil(http, [&] { return registered.has_value(); }));
    ASSERT_TRUE(registered->player) << registered->error.value_or("");

    Player posted;
    posted.PlayerID = registered->player->PlayerID;
    std::optional<Player> loggedIn;
    bool answered = false;
    server.PlayerLogin(Server::PlayerDict(posted), [&](std::optional<Player> player, bool, const std::string&) {
        answered = true;
        loggedIn = std::move(player);
    });
    ASSERT_TRUE(PollUntil(http, [&] { return answered; }));
    ASSERT_TRUE(loggedIn);

    Player saved = *loggedIn;
    // The extra 25 coins make the saved record differ from the one just logged in, so an answer
    // that merely returned the old record would fail the Coins check below.
    saved.Coins += 25;
    saved.LastSync = *IsoDate::Parse("2024-02-03T04:05:06.789Z");  // newer than a new account's
    std::optional<Player> synced;
    // A sync calls back only when it succeeded with a readable answer. A refused one therefore
    // shows up as PollUntil running out of rounds and returning false.
    server.SendPlayer(saved, [&](const Player& backendPlayer, bool) { synced = backendPlayer; });
    ASSERT_TRUE(PollUntil(http, [&] { return synced.has_value(); }));
    EXPECT_EQ(synced->PlayerID, posted.PlayerID);
    EXPECT_EQ(synced->Coins, saved.Coins);
    EXPECT_LE(test::ProcessThreads() - before, HANDFUL) << "the requests left threads behind";
}

}  // namespace
}  // namespace delvyn
