// Several delvyn-server processes on one PostgreSQL database, as behind a load balancer: an account
// registered through one process is served by another after the first one is killed. Skipped
// without DELVYN_TEST_PG_URL (scripts/with-postgres.sh).
#include <gtest/gtest.h>

#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include "server/support/TestDatabase.h"
#include "server/support/TestServer.h"

namespace delvyn::backend::test {
namespace {

using nlohmann::json;

// A delvyn-server child process on a free loopback port; its port is read from its "listening" line.
class ServerProcess {
public:
    // Starts the server with its standard error tied to a pipe, then blocks until the port is
    // known or can't be learned. A failure doesn't throw: Port() stays 0, and the test has to
    // check that.
    ServerProcess(const std::string& databaseUrl, const std::filesystem::path& dataFolder) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return;
        // Port 0 lets the system choose, so several servers can start side by side without
        // clashing. The listening line has to appear in spite of --quiet, since ReadPort depends
        // on it.
        std::vector<std::string> args = {DELVYN_SERVER_BINARY,
                                         "--listen",
                                         "127.0.0.1:0",
                                         "--db",
                                         databaseUrl,
                                         "--data-dir",
                                         dataFolder.string(),
                                         "--content",
                                         FixturePath("content.json"),
                                         "--settings",
                                         FixturePath("settings.json"),
                                         "--quiet"};
        // A failed fork gives -1 and takes the parent's path: with the write end closed, ReadPort
        // meets the end of the pipe and returns 0.
        process = ::fork();
        if (process == 0) {
            ::dup2(pipeEnds[1], STDERR_FILENO);
            ::close(pipeEnds[0]);
            ::close(pipeEnds[1]);
            // execv wants an array of char pointers ended by a null pointer, here 12 arguments
            // plus one. The pointers lead into the strings of args, which must stay unchanged
            // until the call.
            std::vector<char*> argv;
            argv.reserve(args.size() + 1);
            for (auto& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(pipeEnds[1]);
        // The parent has closed its own copy of the write end. Otherwise read() would never report
        // the end of the pipe after the child exits, and ReadPort would wait out its full time.
        output = pipeEnds[0];
        port = ReadPort();
    }
    // A copy would kill the same process and close the same descriptor a second time.
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;
    ~ServerProcess() {
        Kill();
        if (output >= 0) ::close(output);
    }

    int Port() const { return port; }
    // Holds what was read up to the end of ReadPort; later output is not collected. It serves to
    // explain a failed start.
    const std::string& Output() const { return text; }

    void Kill() {
        // Guards more than a second call: kill() with 0 or a negative number signals whole groups
        // of processes, and -1 means every process the user may signal.
        if (process <= 0) return;
        ::kill(process, SIGKILL);
        ::waitpid(process, nullptr, 0);
        // Once waitpid has collected the child, its number may go to another process, so it must
        // not be used again. The destructor's call then does nothing.
        process = -1;
    }

private:
    // Waits (at most 30 s) for "event=listening url=http://127.0.0.1:PORT/".
    int ReadPort() {
        const std::string marker = "url=http://127.0.0.1:";
        // The steady clock isn't moved by changes to the system time.
        auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (std::chrono::steady_clock::now() < until) {
            size_t at = text.find(marker);
            // A read can end in the middle of the number. Without waiting for the slash, 41 might
            // be taken for the port when 41234 was on its way.
            if (at != std::string::npos && text.find('/', at + marker.size()) != std::string::npos) {
                return std::stoi(text.substr(at + marker.size()));
            }
            pollfd watched{output, POLLIN, 0};
            // Waits 100 ms at a time, so that the deadline is looked at even when the server
            // prints nothing.
            if (::poll(&watched, 1, 100) <= 0) continue;
            char chunk[512];
            ssize_t n = ::read(output, chunk, sizeof chunk);
            // Zero bytes means that the write end is closed, normally because the server has
            // exited, so waiting longer is useless.
            if (n <= 0) break;
            text.append(chunk, static_cast<size_t>(n));
        }
        return 0;
    }

    // These starting values mean no child, no pipe and no port, so the destructor also works after
    // an early return from the constructor.
    pid_t process = -1;
    int output = -1;
    int port = 0;
    std::string text;
};

struct Client {
    explicit Client(int port) : http("127.0.0.1", port) {}

    // The result is empty when no answer arrived, so callers check it before they read the status.
    httplib::Result Post(const std::string& path, const json& body, const std::string& credential = "") {
        httplib::Headers headers;
        if (!credential.empty()) headers.emplace("Authorization", "Bearer " + credential);
        return http.Post(("/" + path).c_str(), headers, body.dump(), "application/json");
    }

    httplib::Client http;
};

TEST(ServerProcessesTest, TwoProcessesShareOnePostgresDatabaseAndTheSecondServesWhenTheFirstIsKilled) {
    auto database = TestDatabase::Create(StoreKind::Postgres);
    if (!database) GTEST_SKIP() << POSTGRES_SKIP_MESSAGE;
    // Each process gets its own data folder, so the database is the only storage given to both.
    ServerProcess first(database->Url(), database->Folder().Path() / "first");
    ServerProcess second(database->Url(), database->Folder().Path() / "second");
    ASSERT_GT(first.Port(), 0) << first.Output();
    ASSERT_GT(second.Port(), 0) << second.Output();
    Client viaFirst(first.Port());
    Client viaSecond(second.Port());

    auto registered = viaFirst.Post("players/register", {{"player", json::object()}});
    ASSERT_TRUE(registered);
    ASSERT_EQ(registered->status, 200) << registered->body;
    std::string credential = registered->get_header_value(Credential::CREDENTIAL_HEADER);
    json player = json::parse(registered->body);
    player["LastSync"] = "2024-05-01T10:00:00Z";
    player["Coins"] = 500;
    auto synced = viaFirst.Post("players/sync", {{"player", player}}, credential);
    ASSERT_TRUE(synced);
    ASSERT_EQ(synced->status, 200) << synced->body;

    // SIGKILL leaves no time for closing work, so whatever the second process finds must have been
    // stored before the kill.
    first.Kill();
    EXPECT_FALSE(viaFirst.http.Get("/healthz")) << "the first process is gone";

    auto readiness = viaSecond.http.Get("/readyz");
    ASSERT_TRUE(readiness);
    EXPECT_EQ(readiness->status, 200);
    // The request carries only the PlayerID, so the 500 coins can't come from the client. The
    // credential was issued by the first process and has to be valid at the second.
    auto login = viaSecond.Post("players/login", {{"player", {{"PlayerID", player["PlayerID"]}}}}, credential);
    ASSERT_TRUE(login);
    ASSERT_EQ(login->status, 200) << login->body;
    EXPECT_EQ(json::parse(login->body)["player"]["Coins"], 500) << "the copy the first process stored";

    player["LastSync"] = "2024-05-02T10:00:00Z";
    player["Coins"] = 650;
    auto later = viaSecond.Post("players/sync", {{"player", player}}, credential);
    ASSERT_TRUE(later);
    ASSERT_EQ(later->status, 200) << later->body;
    EXPECT_EQ(json::parse(later->body)["forceUpdate"], false);
    // Processes that each numbered players by themselves could hand out the same ID twice.
    auto another = viaSecond.Post("players/register", {{"player", json::object()}});
    ASSERT_TRUE(another);
    ASSERT_EQ(another->status, 200);
    EXPECT_NE(json::parse(another->body)["PlayerID"], player["PlayerID"]) << "ids stay unique across processes";
}

}  // namespace
}  // namespace delvyn::backend::test
