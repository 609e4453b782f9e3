// The reference backend under load, over loopback HTTP:
//  - BM_Sync: player syncs per second from 32 concurrent clients, each with its own account and a
//    full-size record (one PlayerZone per zone of the shipped content). SQLite always; PostgreSQL
//    when DELVYN_TEST_PG_URL is set (scripts/with-postgres.sh), otherwise that run is skipped.
//  - BM_Leaderboard: latency of a leaderboard request among 1,000,000 accounts (bulk-imported in
//    one transaction), asked for random players, from one client and from 32 at once; reports p50
//    and p99 in milliseconds.
//  - BM_SyncBesideIdleAndSlow: one normal client's sync latency while 1,000 idle keep-alive
//    connections and 200 slow ones (a body sent one byte every 100 ms) stay open.
// Targets: >= 5,000 syncs/s on SQLite; leaderboard p99 < 5 ms; the normal client's p99 < 50 ms
// beside the idle and slow connections.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>
#include <thread>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <httplib.h>
#include <nlohmann/json.hpp>

#include "AccountStoreFactory.h"
#include "BackendServer.h"
#include "Credential.h"
#include "PostgresConnection.h"

namespace delvyn::backend {
namespace {

constexpr int CLIENTS = 32;
constexpr int32_t LEADERBOARD_ACCOUNTS = 1'000'000;

std::string SourcePath(const std::string& relative) { return std::string(DELVYN_SOURCE_DIR) + "/" + relative; }

std::string PostgresUrl() {
    const char* url = std::getenv("DELVYN_TEST_PG_URL");
    return url ? url : "";
}

// A database for one benchmark: a SQLite file in a fresh folder, or a fresh schema in the
// PostgreSQL database of DELVYN_TEST_PG_URL.
class BenchDatabase {
public:
    BenchDatabase(bool postgres, const std::string& name) {
        std::random_device entropy;
        std::string unique = name + "_" + std::to_string(entropy());
        if (postgres) {
            baseUrl = PostgresUrl();
            schema = "bench_" + unique;
            PostgresConnection(baseUrl).Execute(("CREATE SCHEMA " + schema).c_str());
            url = baseUrl + (baseUrl.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + schema;
        } else {
            folder = std::filesystem::temp_directory_path() / ("delvyn-bench-" + unique);
            std::filesystem::create_directories(folder);
            url = "sqlite:" + (folder / "accounts.sqlite").string();
        }
    }
    ~BenchDatabase() {
        if (!schema.empty()) PostgresConnection(baseUrl).Execute(("DROP SCHEMA " + schema + " CASCADE").c_str());
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }

    std::string url;
    std::filesystem::path folder;

private:
    std::string baseUrl;
    std::string schema;
};

// The shipped settings with the rate limits lifted, since the benchmark registers many accounts
// and syncs them as fast as it can, all from one address. Written once per run to a temporary file, removed at exit.
const std::filesystem::path& BenchSettingsPath() {
    static const std::filesystem::path path = std::filesystem::temp_directory_path() /
                                              ("delvyn-bench-settings-" + std::to_string(std::random_device()()) +
                                               ".json");
    return path;
}

std::filesystem::path BenchSettings() {
    static const bool written = [] {
        std::ifstream in(SourcePath("assets/server/settings.json"));
        auto settings = nlohmann::ordered_json::parse(in);
        settings["registration"] = {{"burst", 1e9}, {"perMinute", 1e9}};
        const nlohmann::ordered_json lifted = {{"burst", 1e9}, {"perMinute", 1e9}};
        for (const char* route : {"login", "signIn", "sync"}) {
            settings["rateLimits"][route] = {{"perAccount", lifted}, {"perAddress", lifted}};
        }
        // Every benchmark client comes from 127.0.0.1; the slow connections must outlast the run.
        settings["http"] = {{"connectionsPerAddress", 5000},
                            {"maxConnections", 5000},
                            {"bodyTimeoutSeconds", 600},
                            {"idleTimeoutSeconds", 600}};
        std::ofstream(BenchSettingsPath()) << settings.dump(2);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove(BenchSettingsPath(), ignored);
        });
        return true;
    }();
    (void)written;
    return BenchSettingsPath();
}

std::string ContentFile() {
    std::string shipped = SourcePath("assets/content/content.json");
    return std::filesystem::exists(shipped) ? shipped : SourcePath("tests/server/fixtures/content.json");
}

class BenchServer {
public:
    explicit BenchServer(bool postgres, const std::string& name) : database(postgres, name) {
        BackendServerOptions options;
        options.database = database.url;
        options.contentFile = ContentFile();
        options.settingsFile = BenchSettings();
        options.logRequests = false;
        server = std::make_unique<BackendServer>(std::move(options));
        server->Start();
    }

    int Port() const { return server->Port(); }
    AccountStore& Store() { return server->Service().Store(); }

private:
    BenchDatabase database;
    std::unique_ptr<BackendServer> server;
};

void RunSyncs(benchmark::State& state, bool postgres) {
    if (postgres && PostgresUrl().empty()) {
        state.SkipWithError("DELVYN_TEST_PG_URL is not set (run under scripts/with-postgres.sh)");
        return;
    }
    static std::mutex setupMutex;
    static std::unique_ptr<BenchServer> shared[2];
    {
        std::lock_guard lock(setupMutex);
        if (!shared[postgres]) shared[postgres] = std::make_unique<BenchServer>(postgres, "sync");
    }
    BenchServer& bench = *shared[postgres];

    httplib::Client client("127.0.0.1", bench.Port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);  // as libcurl, the game's client, does
    auto registered = client.Post("/players/register", R"({"player": {}})", "application/json");
    if (!registered || registered->status != 200) {
        std::string why = registered ? std::to_string(registered->status) + " " + registered->body
                                     : httplib::to_string(registered.error());
        state.SkipWithError(("registration failed: " + why).c_str());
        return;
    }
    auto record = nlohmann::json::parse(registered->body);
    httplib::Headers headers = {
        {"Authorization", "Bearer " + registered->get_header_value(Credential::CREDENTIAL_HEADER)}};
    // Every sync is a later save than the last, so each one is stored (the common case). The body is
    // serialised once; each sync only writes its new LastSync (always 24 characters) into it, so the
    // in-process client costs the server little CPU.
    int64_t instant = IsoDate::Parse(record["LastSync"].get<std::string>())->time_since_epoch().count();
    const std::string placeholder(24, '#');
    record["LastSync"] = placeholder;
    std::string body = nlohmann::json{{"player", record}}.dump();
    size_t lastSyncAt = body.find(placeholder);
    for (auto _ : state) {
        instant += 1000;
        body.replace(lastSyncAt, placeholder.size(), IsoDate::Format(DateTime(std::chrono::milliseconds(instant))));
        auto answer = client.Post("/players/sync", headers, body, "application/json");
        if (!answer || answer->status != 200) {
            std::string why = answer ? std::to_string(answer->status) + " " + answer->body
                                     : httplib::to_string(answer.error());
            state.SkipWithError(("a sync failed: " + why).c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetLabel(postgres ? "PostgreSQL" : "SQLite");
}

void BM_Sync_Sqlite(benchmark::State& state) { RunSyncs(state, false); }
void BM_Sync_Postgres(benchmark::State& state) { RunSyncs(state, true); }
BENCHMARK(BM_Sync_Sqlite)->Threads(CLIENTS)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_Sync_Postgres)->Threads(CLIENTS)->UseRealTime()->MinTime(3.0);

AccountRecord LeaderboardAccount(int32_t playerID, std::mt19937& random) {
    // Most players never reach the endless mode; the rest spread over a wide range, with ties.
    std::uniform_int_distribution<int32_t> percent(0, 99);
    std::uniform_int_distribution<int32_t> score(1, 2'000'000);
    AccountRecord record;
    record.highScore = percent(random) < 40 ? 0 : score(random);
    record.playerName = "Player " + std::to_string(playerID);
    record.cardBackID = playerID % 12;
    record.lastSync = DateTime(std::chrono::milliseconds(1'700'000'000'000));
    record.recordJson = "{\"PlayerID\":" + std::to_string(playerID) + ",\"PlayerName\":\"" + record.playerName +
                        "\",\"EndlessHighScore\":" + std::to_string(record.highScore) + "}";
    return record;
}

BenchServer& LeaderboardServer(bool postgres) {
    static std::mutex setupMutex;
    static std::unique_ptr<BenchServer> shared[2];
    std::lock_guard lock(setupMutex);
    if (!shared[postgres]) {
        shared[postgres] = std::make_unique<BenchServer>(postgres, "leaderboard");
        std::mt19937 random(11);
        shared[postgres]->Store().ImportAccounts(LEADERBOARD_ACCOUNTS,
                                                 [&](int32_t id) { return LeaderboardAccount(id, random); });
    }
    return *shared[postgres];
}

double Percentile(const std::vector<double>& sorted, double fraction) {
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(fraction * static_cast<double>(sorted.size())))];
}

void ReportLatencies(benchmark::State& state, std::vector<double> milliseconds) {
    if (milliseconds.empty()) return;
    std::sort(milliseconds.begin(), milliseconds.end());
    state.counters["p50_ms"] = Percentile(milliseconds, 0.50);
    state.counters["p99_ms"] = Percentile(milliseconds, 0.99);
    state.counters["max_ms"] = milliseconds.back();
}

// Each client thread's request times, kept apart while the threads run; merged by thread 0 once
// every thread has left its timing loop (the loop's end waits for all of them).
std::vector<std::vector<double>>& ThreadSamples() {
    static std::vector<std::vector<double>> samples(CLIENTS);
    return samples;
}

void RunLeaderboard(benchmark::State& state, bool postgres) {
    if (postgres && PostgresUrl().empty()) {
        state.SkipWithError("DELVYN_TEST_PG_URL is not set (run under scripts/with-postgres.sh)");
        return;
    }
    BenchServer& bench = LeaderboardServer(postgres);
    httplib::Client client("127.0.0.1", bench.Port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    std::mt19937 random(5 + static_cast<unsigned>(state.thread_index()));
    std::uniform_int_distribution<int32_t> anyPlayer(1, LEADERBOARD_ACCOUNTS);
    std::vector<double>& milliseconds = ThreadSamples()[static_cast<size_t>(state.thread_index())];
    milliseconds.clear();
    milliseconds.reserve(static_cast<size_t>(state.max_iterations));
    for (auto _ : state) {
        std::string body = "{\"playerID\":" + std::to_string(anyPlayer(random)) + "}";
        auto started = std::chrono::steady_clock::now();
        auto answer = client.Post("/players/highscore/leaderboard", body, "application/json");
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        if (!answer || answer->status != 200) {
            std::string why = answer ? std::to_string(answer->status) + " " + answer->body
                                     : httplib::to_string(answer.error());
            state.SkipWithError(("a leaderboard request failed: " + why).c_str());
            break;
        }
    }
    if (state.thread_index() != 0) return;
    std::vector<double> all;
    for (int i = 0; i < state.threads(); ++i) {
        const auto& samples = ThreadSamples()[static_cast<size_t>(i)];
        all.insert(all.end(), samples.begin(), samples.end());
    }
    ReportLatencies(state, std::move(all));
    state.SetLabel(std::string(postgres ? "PostgreSQL" : "SQLite") + ", 1,000,000 accounts, " +
                   std::to_string(state.threads()) + " clients");
}

void BM_Leaderboard_Sqlite(benchmark::State& state) { RunLeaderboard(state, false); }
void BM_Leaderboard_Postgres(benchmark::State& state) { RunLeaderboard(state, true); }
BENCHMARK(BM_Leaderboard_Sqlite)->Iterations(5000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Leaderboard_Sqlite)->Threads(CLIENTS)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Leaderboard_Postgres)->Iterations(5000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Leaderboard_Postgres)->Threads(CLIENTS)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);

constexpr int IDLE_CONNECTIONS = 1000;
constexpr int SLOW_CONNECTIONS = 200;

// A plain loopback TCP connection to the server, for the clients that misbehave.
int Connect(int port) {
    int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    if (socket < 0) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(socket);
        return -1;
    }
    int yes = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof yes);
    return socket;
}

bool SendAll(int socket, const std::string& text) {
    size_t sent = 0;
    while (sent < text.size()) {
        ssize_t n = ::send(socket, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<size_t>(n);
    }
    return true;
}

// 1,000 connections that asked for the content once and keep the connection open, and 200 that
// announce a sync body and trickle it one byte per 100 ms from a thread of their own.
class Crowd {
public:
    explicit Crowd(int port) {
        for (int i = 0; i < IDLE_CONNECTIONS; ++i) {
            int socket = Connect(port);
            if (socket < 0) break;
            sockets.push_back(socket);
            SendAll(socket, "GET /assets HTTP/1.1\r\nHost: bench\r\n\r\n");
        }
        for (int i = 0; i < SLOW_CONNECTIONS; ++i) {
            int socket = Connect(port);
            if (socket < 0) break;
            slow.push_back(socket);
            SendAll(socket,
                    "POST /players/sync HTTP/1.1\r\nHost: bench\r\nContent-Type: application/json\r\n"
                    "Content-Length: 100000\r\n\r\n");
        }
        trickle = std::thread([this] {
            while (!stopping) {
                for (int socket : slow) SendAll(socket, " ");
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            }
        });
    }
    ~Crowd() {
        stopping = true;
        trickle.join();
        for (int socket : sockets) ::close(socket);
        for (int socket : slow) ::close(socket);
    }

    size_t Idle() const { return sockets.size(); }
    size_t Slow() const { return slow.size(); }

private:
    std::vector<int> sockets;
    std::vector<int> slow;
    std::atomic<bool> stopping{false};
    std::thread trickle;
};

void BM_SyncBesideIdleAndSlow(benchmark::State& state) {
    BenchServer bench(false, "crowd");
    Crowd crowd(bench.Port());
    httplib::Client client("127.0.0.1", bench.Port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    client.set_read_timeout(5, 0);
    client.set_connection_timeout(5, 0);
    auto registered = client.Post("/players/register", R"({"player": {}})", "application/json");
    if (!registered || registered->status != 200) {
        state.SkipWithError("registration failed beside the idle and slow connections");
        return;
    }
    auto record = nlohmann::json::parse(registered->body);
    httplib::Headers headers = {
        {"Authorization", "Bearer " + registered->get_header_value(Credential::CREDENTIAL_HEADER)}};
    int64_t instant = IsoDate::Parse(record["LastSync"].get<std::string>())->time_since_epoch().count();
    std::vector<double> milliseconds;
    int failed = 0;
    for (auto _ : state) {
        instant += 1000;
        record["LastSync"] = IsoDate::Format(DateTime(std::chrono::milliseconds(instant)));
        std::string body = nlohmann::json{{"player", record}}.dump();
        auto started = std::chrono::steady_clock::now();
        auto answer = client.Post("/players/sync", headers, body, "application/json");
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - started).count());
        if (!answer || answer->status != 200) ++failed;
        if (failed == 10) {
            // A starved server: say how starved, instead of waiting out every timeout.
            std::sort(milliseconds.begin(), milliseconds.end());
            state.SkipWithError(("10 of " + std::to_string(milliseconds.size()) + " syncs failed; p50 " +
                                 std::to_string(Percentile(milliseconds, 0.5)) + " ms")
                                    .c_str());
            break;
        }
    }
    if (failed >= 10) return;
    ReportLatencies(state, std::move(milliseconds));
    state.counters["failed"] = failed;
    state.counters["idle"] = static_cast<double>(crowd.Idle());
    state.counters["slow"] = static_cast<double>(crowd.Slow());
    state.SetLabel("SQLite, 1,000 idle and 200 slow connections open");
}
BENCHMARK(BM_SyncBesideIdleAndSlow)->Iterations(2000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace delvyn::backend
