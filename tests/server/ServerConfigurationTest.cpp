// The settings file, the content document's zones and the command line of delvyn-server.
#include <gtest/gtest.h>

#include "ContentDocument.h"
#include "ServerCommandLine.h"
#include "ServerSettings.h"
#include "server/support/TestServer.h"

namespace delvyn::backend {
namespace {

using nlohmann::ordered_json;

// Returns the message of the std::runtime_error that FromJson throws. Parse errors of
// nlohmann::json are of another type and would escape, so the text passed in has to be well-formed
// JSON and wrong only as settings.
std::string SettingsError(const std::string& text) {
    try {
        ServerSettings::FromJson(ordered_json::parse(text), "settings.json");
    } catch (const std::runtime_error& error) {
        return error.what();
    }
    return "";
}

TEST(ServerConfigurationTest, TheShippedSettingsAndContentLoad) {
    // Reads the real file from the source tree, so a change to one of the values below in
    // settings.json has to be made here as well.
    auto settings = ServerSettings::FromFile(std::string(DELVYN_SOURCE_DIR) + "/assets/server/settings.json");
    EXPECT_EQ(settings.newPlayer["Level"], 1);
    EXPECT_EQ(settings.newPlayer["WeaponID"], 1);
    EXPECT_EQ(settings.newPlayer["ArmorID"], 2);
    EXPECT_EQ(settings.leaderboardSize, 50);
    EXPECT_EQ(settings.maxSignInTokenLifetimeSeconds, 600);
    EXPECT_EQ(settings.syncLimits.perAccount.burst, 120);
    EXPECT_EQ(settings.signInLimits.perAddress.perMinute, 20);
    EXPECT_EQ(settings.maxLastSyncAheadSeconds, 600);
    EXPECT_TRUE(settings.signInKeys.empty()) << "no built-in keys: each installation sets its own";

    std::string shipped = std::string(DELVYN_SOURCE_DIR) + "/assets/content/content.json";
    // The content document is checked only where it exists, so the test also passes in a tree
    // without it. The settings file above has no such condition and has to be there.
    if (std::filesystem::exists(shipped)) {
        auto content = ContentDocument::FromFile(shipped);
        EXPECT_FALSE(content.Zones().empty());
        EXPECT_FALSE(content.Version().empty());
    }
}

TEST(ServerConfigurationTest, SettingsFaultsNameTheKey) {
    // Each pair is a settings text and a part of the message it must cause. From the fourth text
    // on, the three required newPlayer fields are valid, so the one added fault is what gets
    // reported. For example, 172800 seconds is two days, against an upper limit of 86400, one day.
    const std::pair<const char*, const char*> faults[] = {
        {R"({})", "newPlayer must be an object"},
        {R"({"newPlayer": {"WeaponID": 1, "ArmorID": 2}})", "newPlayer.Level must be a whole number of at least 1"},
        {R"({"newPlayer": {"Level": 1, "WeaponID": 1, "ArmorID": 0}})", "newPlayer.ArmorID"},
        {R"({"newPlayer": {"Level": 1, "WeaponID": 1, "ArmorID": 2, "PlayerZones": []}})", "set by the server"},
        {R"({"newPlayer": {"Level": 1, "WeaponID": 1, "ArmorID": 2}, "limits": {"maxJsonDepth": 1}})",
         "maxJsonDepth must be a number from 4"},
        {R"({"newPlayer": {"Level": 1, "WeaponID": 1, "ArmorID": 2}, "registration": {"burst": "5"}})", "burst"},
        {R"({"newPlayer": {"Level": 1, "WeaponID": 1, "ArmorID": 2}, "rateLimits": {"leaderboard": {}}})",
         "rateLimits: names an unknown route leaderboard"},
        {R"({"newPlayer": {"Level": 1, "WeaponID": 1, "ArmorID": 2},
             "rateLimits": {"sync": {"perAccount": {"burst": 0}}}})",
         "rateLimits.sync.perAccount: burst must be a number from 1"},
        {R"({"newPlayer": {"Level": 1, "WeaponID": 1, "ArmorID": 2}, "rateLimits": {"login": 5}})",
         "login must be an object"},
        {R"({"newPlayer": {"Level": 1, "WeaponID": 1, "ArmorID": 2}, "maxSignInTokenLifetimeSeconds": 172800})",
         "maxSignInTokenLifetimeSeconds must be a number from 10 to 86400"},
        {R"({"newPlayer": {"Level": 1, "WeaponID": 1, "ArmorID": 2}, "signInPublicKeys": {"myspace": "x"}})",
         "unknown service myspace"},
        {R"({"newPlayer": {"Level": 1, "WeaponID": 1, "ArmorID": 2}, "signInPublicKeys": {"apple": "AAAA"}})",
         "signInPublicKeys.apple is not an Ed25519 public key"},
        {R"({"newPlayer": {"Level": 1, "WeaponID": 1, "ArmorID": 2, "Coins": -100}})",
         "newPlayer: Coins must be a whole number from 0 to 2147483647."},
        {R"({"newPlayer": {"Level": 1, "WeaponID": 1, "ArmorID": 2, "SeenEquipment": "1,2"}})",
         "newPlayer: SeenEquipment must be null or the text of a JSON array"},
        {R"({"newPlayer": {"Level": 1, "WeaponID": 1, "ArmorID": 2}, "maxLastSyncAheadSeconds": -1})",
         "maxLastSyncAheadSeconds must be a number from 0"},
    };
    for (const auto& [text, expected] : faults) {
        std::string error = SettingsError(text);
        EXPECT_NE(error.find(expected), std::string::npos) << text << " gave: " << error;
        // rfind with position 0 can match only at the very start, so this checks that the message
        // begins with the name given to FromJson, not merely that it contains it.
        EXPECT_EQ(error.rfind("settings.json: ", 0), 0u) << error;
    }
    // A real key pair is needed here, because a text that doesn't decode to an Ed25519 key is
    // refused, as the apple case above shows.
    auto keys = SignInToken::NewKeyPair();
    std::string key = SignInToken::KeyToText(keys.publicKey.data(), keys.publicKey.size());
    // The key differs on every run, so the JSON is put together from two raw strings with the
    // key's text between them.
    auto settings = ServerSettings::FromJson(ordered_json::parse(
                                                 R"({"newPlayer": {"Level": 2, "WeaponID": 1, "ArmorID": 2, "Coins": 5},
                                "maxLastSyncAheadSeconds": 90,
                                "signInPublicKeys": {"playgames": ")" +
                                                 key + R"(", "facebook": ""}})"),
                                             "settings.json");
    ASSERT_EQ(settings.signInKeys.size(), 1u);
    EXPECT_EQ(settings.signInKeys.at(SignInService::PlayGames), keys.publicKey);
    EXPECT_EQ(settings.maxLastSyncAheadSeconds, 90);
    // This rests on ordered_json. A plain nlohmann::json sorts its keys and would give ArmorID
    // first.
    EXPECT_EQ(settings.newPlayer.begin().key(), "Level") << "fields keep the file's order";
}

TEST(ServerConfigurationTest, ContentZonesComeInDocumentOrderWithKeysInAnyCase) {
    auto content = ContentDocument::FromFile(test::FixturePath("content.json"));
    // Stops the test on a wrong count, because the lines below index up to element 2.
    ASSERT_EQ(content.Zones().size(), 3u);
    EXPECT_EQ(content.Zones()[0].zoneID, 11);
    EXPECT_EQ(content.Zones()[1].zoneID, 12);
    EXPECT_EQ(content.Zones()[2].zoneID, 21);
    EXPECT_EQ(content.Zones()[2].dungeonID, 2);
    EXPECT_EQ(content.Version(), "1.0.0");
    // Looks the keys up by their exact spelling, so the text must have them in lower case here,
    // while the fault texts below write Zones and ZoneID. Both spellings are read as zones. Zone
    // 21 is the first zone of the second dungeon.
    EXPECT_EQ(nlohmann::json::parse(content.Text())["dungeons"][1]["zones"][0]["zoneid"], 21);

    // The digits "7" in quotes are refused because the ID must be a JSON number. The two zones
    // numbered 7 sit in different dungeons, so zone IDs have to be unique over the whole document
    // and not just within one dungeon.
    const std::pair<const char*, const char*> faults[] = {
        {"[1]", "must be a JSON object"},
        {"{", "not valid JSON"},
        {R"({"dungeons": {}})", "\"dungeons\" must be an array"},
        {R"({"dungeons": [{"DungeonID": 1, "Zones": [{"ZoneID": "7"}]}]})", "ZoneID must be a whole number"},
        {R"({"dungeons": [{"Zones": [{"ZoneID": 7}]}, {"Zones": [{"ZoneID": 7}]}]})", "zone 7 occurs twice"},
        {R"({"dungeons": []})", "has no zones"},
    };
    for (const auto& [text, expected] : faults) {
        try {
            ContentDocument::FromText(text, "content.json");
            // Reached only when FromText didn't throw. It records a failure without ending the
            // test, so the remaining texts are still tried.
            ADD_FAILURE() << text << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
        }
    }
}

TEST(ServerConfigurationTest, TheCommandLineGivesOptionsOrOneClearComplaint) {
    // Every call gets the same assets folder and data folder. The default paths checked below are
    // built from them, for example /assets plus /content/content.json.
    auto parse = [](const std::vector<std::string>& args) { return ServerCommandLine::Parse(args, "/assets", "/data"); };
    auto defaults = parse({});
    EXPECT_EQ(defaults.action, ServerCommandLine::Action::Serve);
    EXPECT_EQ(defaults.options.host, "127.0.0.1");
    EXPECT_EQ(defaults.options.port, 8080);
    EXPECT_EQ(defaults.options.database, "");
    EXPECT_EQ(defaults.options.dataFolder, "/data");
    EXPECT_EQ(defaults.options.contentFile, "/assets/content/content.json");
    EXPECT_EQ(defaults.options.settingsFile, "/assets/server/settings.json");

    // The square brackets keep the colons of the IPv6 address apart from the one before the port,
    // and they are not part of the resulting host. Port 0 is accepted; on binding, it asks the
    // system for any free port.
    auto full = parse({"--listen", "[::1]:0", "--db", "postgresql://u@h:5432/d", "--content", "c.json", "--settings",
                       "s.json", "--quiet"});
    ASSERT_EQ(full.action, ServerCommandLine::Action::Serve) << full.error;
    EXPECT_EQ(full.options.host, "::1");
    EXPECT_EQ(full.options.port, 0);
    EXPECT_EQ(full.options.database, "postgresql://u@h:5432/d");
    EXPECT_EQ(full.options.contentFile, "c.json");
    EXPECT_EQ(full.options.settingsFile, "s.json");
    EXPECT_FALSE(full.options.logRequests);
    EXPECT_EQ(parse({"--db", "sqlite:/tmp/a.sqlite"}).options.database, "sqlite:/tmp/a.sqlite");
    EXPECT_EQ(parse({"--help"}).action, ServerCommandLine::Action::Help);

    // A backup changes the action and fills in the file, while the database to copy still comes
    // from the ordinary options.
    auto backup = parse({"--backup", "/backups/today.sqlite"});
    ASSERT_EQ(backup.action, ServerCommandLine::Action::Backup) << backup.error;
    EXPECT_EQ(backup.file, "/backups/today.sqlite");
    // Without --db, DatabaseUrl derives the address from the data folder: /data gives
    // sqlite:/data/accounts.sqlite. An explicit --db, as in the restore below, is used as given.
    EXPECT_EQ(ServerCommandLine::DatabaseUrl(backup.options), "sqlite:/data/accounts.sqlite") << "the data folder's";
    auto restore = parse({"--restore", "b.sqlite", "--db", "sqlite:new.sqlite"});
    ASSERT_EQ(restore.action, ServerCommandLine::Action::Restore) << restore.error;
    EXPECT_EQ(restore.file, "b.sqlite");
    EXPECT_EQ(ServerCommandLine::DatabaseUrl(restore.options), "sqlite:new.sqlite");

    // For --listen, the cases are a port without an address, a port above 65535, a port with a
    // trailing letter and an option with nothing after it. Backup and restore are valid one at a
    // time but exclude each other.
    const std::pair<std::vector<std::string>, const char*> faults[] = {
        {{"--listen", "8080"}, "--listen needs ADDR:PORT"},
        {{"--listen", "localhost:70000"}, "--listen needs ADDR:PORT"},
        {{"--listen", "localhost:80a"}, "--listen needs ADDR:PORT"},
        {{"--listen"}, "--listen needs a value"},
        {{"--db", "mysql://x"}, "--db needs sqlite:PATH or postgresql://"},
        {{"--db", "sqlite:"}, "needs a file path"},
        {{"--content", ""}, "--content needs a value"},
        {{"--port", "1"}, "unknown option --port"},
        {{"--backup"}, "--backup needs a value"},
        {{"--backup", "a.sqlite", "--restore", "b.sqlite"}, "one of --backup and --restore"},
    };
    // Parse reports a fault through the Fail action and the error text rather than by throwing, so
    // no try block is needed here.
    for (const auto& [args, expected] : faults) {
        auto parsed = parse(args);
        EXPECT_EQ(parsed.action, ServerCommandLine::Action::Fail) << expected;
        EXPECT_NE(parsed.error.find(expected), std::string::npos) << parsed.error;
    }
    EXPECT_EQ(ServerCommandLine::Parse({}, "/assets", "").action, ServerCommandLine::Action::Fail);
}

}  // namespace
}  // namespace delvyn::backend
