// The reference backend under load, over loopback HTTP:
//  - BM_Sync: player syncs per second from 32 concurrent clients, each with its own account and a
//    full-size record (one PlayerZone per zone of the shipped content). SQLite always; PostgreSQL
//    when DELVYN_TEST_PG_URL is set (scripts/with-postgres.sh), otherwise that run is skipped.
//  - BM_Leaderboard: latency of a leaderboard request among 1,000,000 accounts (bulk-imported in
//    one transaction), asked for random players; reports p50 and p99 in milliseconds.
// Targets: >= 5,000 syncs/s on SQLite; leaderboard p99 < 5 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <mutex>
#include <random>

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

std::string SourcePath(const std::string& relative) {
    return std::string(DELVYN_SOURCE_DIR) + "/" + relative;
}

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
    static const std::filesystem::path path =
        std::filesystem::temp_directory_path() /
        ("delvyn-bench-settings-" + std::to_string(std::random_device()()) + ".json");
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

void RunLeaderboard(benchmark::State& state, bool postgres) {
    if (postgres && PostgresUrl().empty()) {
        state.SkipWithError("DELVYN_TEST_PG_URL is not set (run under scripts/with-postgres.sh)");
        return;
    }
    static std::unique_ptr<BenchServer> shared[2];
    if (!shared[postgres]) {
        shared[postgres] = std::make_unique<BenchServer>(postgres, "leaderboard");
        std::mt19937 random(11);
        shared[postgres]->Store().ImportAccounts(LEADERBOARD_ACCOUNTS,
                                                 [&](int32_t id) { return LeaderboardAccount(id, random); });
    }
    httplib::Client client("127.0.0.1", shared[postgres]->Port());
    client.set_keep_alive(true);
    client.set_tcp_nodelay(true);
    std::mt19937 random(5);
    std::uniform_int_distribution<int32_t> anyPlayer(1, LEADERBOARD_ACCOUNTS);
    std::vector<double> milliseconds;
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
    if (milliseconds.empty()) return;
    std::sort(milliseconds.begin(), milliseconds.end());
    auto at = [&](double fraction) {
        return milliseconds[std::min(milliseconds.size() - 1, static_cast<size_t>(fraction * milliseconds.size()))];
    };
    state.counters["p50_ms"] = at(0.50);
    state.counters["p99_ms"] = at(0.99);
    state.counters["max_ms"] = milliseconds.back();
    state.SetLabel(std::string(postgres ? "PostgreSQL" : "SQLite") + ", 1,000,000 accounts");
}

void BM_Leaderboard_Sqlite(benchmark::State& state) { RunLeaderboard(state, false); }
void BM_Leaderboard_Postgres(benchmark::State& state) { RunLeaderboard(state, true); }
BENCHMARK(BM_Leaderboard_Sqlite)->Iterations(5000)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Leaderboard_Postgres)->Iterations(5000)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace delvyn::backend
