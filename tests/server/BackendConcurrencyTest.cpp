// Many devices at once against the backend's routes, called from several threads the way the HTTP
// server's workers call them: every registration gets an account of its own, and each device's
// last sync is the copy its login reads back. Run under ThreadSanitizer in CI, this is also the
// check that the routes, the registration limit, the log and the stores share nothing unguarded.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "AccountStoreFactory.h"
#include "BackendService.h"
#include "Credential.h"
#include "common/IsoDate.h"
#include "server/support/TestDatabase.h"
#include "server/support/TestServer.h"
#include "support/StepClock.h"

namespace delvyn::backend::test {
namespace {

using nlohmann::json;

constexpr int DEVICES = 6;
constexpr int SYNCS_PER_DEVICE = 5;

struct Device {
    std::string address;
    int playerID = 0;
    std::string credential;
    int lastStoredCoins = -1;
    int loggedInCoins = -2;
    std::vector<std::string> failures;
};

class BackendConcurrencyTest : public ::testing::TestWithParam<StoreKind> {
protected:
    void SetUp() override {
        database = TestDatabase::Create(GetParam());
        if (!database) GTEST_SKIP() << POSTGRES_SKIP_MESSAGE;
        service = std::make_unique<BackendService>(ServerSettings::FromFile(FixturePath("settings.json")),
                                                   ContentDocument::FromFile(FixturePath("content.json")),
                                                   AccountStoreFactory::Open(database->Url()), BackendService::Verifiers{},
                                                   clock, log);
    }

    BackendResponse Post(const Device& device, const std::string& path, const json& body) {
        const std::string authorization = device.credential.empty() ? "" : "Bearer " + device.credential;
        return service->Handle({"POST", path, body.dump(), authorization, device.address});
    }

    // One device's session: register, sync a few times with more coins each time, log in, and look
    // at the leaderboard in between.
    void Play(Device& device) {
        BackendResponse registered = Post(device, "players/register", json{{"player", json::object()}});
        const std::string* credential = registered.Header(Credential::CREDENTIAL_HEADER);
        if (registered.status != 200 || !credential) {
            device.failures.push_back("register: " + std::to_string(registered.status) + " " + registered.body);
            return;
        }
        device.credential = *credential;
        json record = json::parse(registered.body);
        device.playerID = record["PlayerID"].get<int>();
        for (int sync = 1; sync <= SYNCS_PER_DEVICE; ++sync) {
            record["Coins"] = 100 * sync;
            // Each save a second later than the last, as the device's clock runs on.
            record["LastSync"] = IsoDate::Format(clock.UtcNow() + std::chrono::seconds(sync));
            BackendResponse synced = Post(device, "players/sync", json{{"player", record}});
            if (synced.status != 200) device.failures.push_back("sync: " + synced.body);
            else device.lastStoredCoins = json::parse(synced.body)["player"]["Coins"].get<int>();
            BackendResponse board = Post(device, "players/highscore/leaderboard", json{{"playerID", device.playerID}});
            if (board.status != 200) device.failures.push_back("leaderboard: " + board.body);
        }
        BackendResponse login = Post(device, "players/login", json{{"player", {{"PlayerID", device.playerID}}}});
        if (login.status != 200) device.failures.push_back("login: " + login.body);
        else device.loggedInCoins = json::parse(login.body)["player"]["Coins"].get<int>();
    }

    delvyn::test::StepClock clock;
    ServerLog log{[](const std::string&) {}, true};
    std::unique_ptr<TestDatabase> database;
    std::unique_ptr<BackendService> service;
};

TEST_P(BackendConcurrencyTest, DevicesPlayingAtOnceEachKeepTheirOwnAccountAndLatestCopy) {
    std::vector<Device> devices(DEVICES);
    for (int i = 0; i < DEVICES; ++i) devices[i].address = "10.0.0." + std::to_string(i + 1);
    std::vector<std::thread> threads;
    threads.reserve(devices.size());
    for (Device& device : devices) threads.emplace_back([this, &device] { Play(device); });
    for (std::thread& thread : threads) thread.join();

    std::set<int> ids;
    for (const Device& device : devices) {
        EXPECT_TRUE(device.failures.empty()) << device.address << ": " << device.failures.front();
        EXPECT_EQ(device.lastStoredCoins, 100 * SYNCS_PER_DEVICE) << device.address;
        EXPECT_EQ(device.loggedInCoins, 100 * SYNCS_PER_DEVICE) << device.address;
        ids.insert(device.playerID);
    }
    EXPECT_EQ(ids.size(), static_cast<size_t>(DEVICES)) << "every registration made an account of its own";
    EXPECT_EQ(ids.count(0), 0u);
}

INSTANTIATE_TEST_SUITE_P(Stores, BackendConcurrencyTest, ::testing::Values(StoreKind::Sqlite, StoreKind::Postgres),
                         StoreKindNamer());

}  // namespace
}  // namespace delvyn::backend::test
