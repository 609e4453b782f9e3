// Logging a player in: which copy wins, the repairs, the device copy and the first send; the save
// and send rules themselves.
#include <gtest/gtest.h>

#include <algorithm>

#include "profile/ProfileTestWorld.h"

namespace delvyn::test {
namespace {

// Which copy the set-up should end with; Nobody means that neither side had a record.
enum class Winner { Local, Backend, Nobody };

// One row of the merge table. A sync time has no effect when its has-flag is false, and newerLine
// says whether the log must report a newer version on the server. The rows are filled by position,
// so the order of the fields matters.
struct MergeCase {
    const char* name;
    bool hasLocal;
    DateTime localSync;
    bool hasBackend;
    DateTime backendSync;
    int backendID;
    bool force;
    Winner winner;
    bool newerLine;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name in failure
// messages instead of its raw bytes.
void PrintTo(const MergeCase& c, std::ostream* os) { *os << c.name; }

// The fixture already is a test class, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second testing::Test base.
class ProfileMergeTest : public ProfileTest, public testing::WithParamInterface<MergeCase> {};

// The device copy is worth 111 coins and the backend's 222, so the coins tell which one was taken,
// and the ids show that it was taken whole and not mixed.
TEST_P(ProfileMergeTest, TakesOneCopyWhole) {
    const MergeCase& c = GetParam();
    if (c.hasLocal) {
        Player local = SamplePlayer(7);
        local.Coins = 111;
        local.LastSync = c.localSync;
        // The device copy has to be in the encrypted store before the set-up, which loads it from
        // there.
        secure.Set(PlayerController::LOCAL_PLAYER, WriteRecordText(local));
    }
    std::optional<Player> backend;
    if (c.hasBackend) {
        backend = SamplePlayer(c.backendID);
        backend->Coins = 222;
        backend->LastSync = c.backendSync;
    }
    log.Clear();

    controller.SetupPlayer(backend, c.force);

    const auto& lines = log.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "NEWER VERSION ON SERVER!"), c.newerLine ? 1 : 0);
    // Without a record on either side the set-up must leave no trace: no current player, no send
    // and no stored player id.
    if (c.winner == Winner::Nobody) {
        EXPECT_FALSE(controller.HasCurrentPlayer());
        EXPECT_TRUE(sender.sent.empty());
        EXPECT_FALSE(settings.HasKey(PlayerController::PLAYER_ID));
        return;
    }
    ASSERT_TRUE(controller.HasCurrentPlayer());
    const Player& current = *controller.GetCurrentPlayer();
    const int expectedCoins = c.winner == Winner::Local ? 111 : 222;
    const int expectedID = c.winner == Winner::Local ? 7 : c.backendID;
    EXPECT_EQ(current.Coins, expectedCoins);
    EXPECT_EQ(current.PlayerID, expectedID);
    EXPECT_EQ(settings.GetInt(PlayerController::PLAYER_ID), expectedID);
    // Saved with a fresh LastSync, then the saved copy is sent.
    EXPECT_EQ(current.LastSync, clock.UtcNow());
    // The current player, the device copy and the sent record must be equal, including the new
    // LastSync. A send made before the save would carry an older stamp.
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].player, current);
    EXPECT_EQ(DeviceCopy(), current);
}

// The device copy stays if its LastSync is equal or later, the account is the same and the backend
// is not forced. With device account 7 and backend account 8, the later device copy still loses.
// Forcing changes nothing when there is no backend record. The log line belongs to a backend that
// is really newer, not to a win by account or force.
INSTANTIATE_TEST_SUITE_P(
    Cases, ProfileMergeTest,
    testing::Values(
        MergeCase{"DeviceNewerSameAccountStays", true, At(9, 10), true, At(9, 9), 7, false, Winner::Local, false},
        MergeCase{"DeviceNewerOtherAccountLoses", true, At(9, 10), true, At(9, 9), 8, false, Winner::Backend, false},
        MergeCase{"DeviceNewerButForced", true, At(9, 10), true, At(9, 9), 7, true, Winner::Backend, false},
        MergeCase{"BackendNewerWins", true, At(9, 9), true, At(9, 10), 7, false, Winner::Backend, true},
        MergeCase{"SameTimeDeviceStays", true, At(9, 9), true, At(9, 9), 7, false, Winner::Local, false},
        MergeCase{"NoDeviceCopy", false, At(9, 9), true, At(1, 1), 7, false, Winner::Backend, false},
        MergeCase{"NoBackendRecord", true, At(9, 9), false, At(9, 9), 0, true, Winner::Local, false},
        MergeCase{"Neither", false, At(9, 9), false, At(9, 9), 0, false, Winner::Nobody, false}),
    [](const testing::TestParamInfo<MergeCase>& param) { return std::string(param.param.name); });

// Whether some line of the game's log holds `text`.
bool LogHas(const DebugLog& log, const std::string& text) {
    return std::any_of(log.Lines().begin(), log.Lines().end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// The repairs run on the chosen record during the set-up, before the save, so the device copy
// holds the repaired Stats. A single owned card back 5 becomes "[0,1]", and the worn id 5 falls
// back to 0.
TEST_F(ProfileTest, SetupRepairsTheChosenRecord) {
    Player fresh;
    fresh.PlayerID = 9;
    fresh.Level = 1;
    fresh.PurchasedCardBacks = "[5]";
    fresh.CardBackID = 5;
    fresh.UnlockedTrinkets = "[]";
    controller.SetupPlayer(fresh, true);

    const Player& current = *controller.GetCurrentPlayer();
    EXPECT_EQ(current.StatsDict->size(), 17u);
    EXPECT_EQ(current.StatsDict->begin()->first, "Enemies Defeated");
    EXPECT_EQ(current.SeenEquipment, "[1,2]");
    EXPECT_EQ(current.PurchasedCardBacks, "[0,1]");
    EXPECT_EQ(current.CardBackID, 0);
    // The empty pocket a new player wears is theirs.
    EXPECT_EQ(current.UnlockedTrinkets, "[0]");
    EXPECT_EQ(DeviceCopy()->Stats, current.Stats);
}

TEST_F(ProfileTest, SetupSavesSendsThenLoadsQuestsThenRefreshesMarkers) {
    std::vector<std::string> calls;
    controller.hooks.loadPlayerQuests = [&] {
        // The counts are turned into text at the moment of the call, which is how the test proves
        // that the save and the send came before the quests were loaded.
        calls.push_back("quests saved=" + std::to_string(secure.WriteCount()) +
                        " sent=" + std::to_string(sender.sent.size()));
    };
    controller.hooks.refreshQuestMarkers = [&] { calls.push_back("markers"); };
    controller.SetupPlayer(SamplePlayer(), false);
    EXPECT_EQ(calls, (std::vector<std::string>{"quests saved=1 sent=1", "markers"}));
}

// Loading falls back to the plain settings when the encrypted store has no copy. After the set-up
// the record is in the encrypted store and the plain key is gone, so an old plain copy cannot come
// back later.
TEST_F(ProfileTest, DeviceCopyFromAnEarlierVersionIsReadFromThePlainSettingsAndMovedToTheEncryptedStore) {
    Player old = SamplePlayer(7);
    old.Coins = 333;
    old.LastSync = At(9, 11);
    settings.SetString(PlayerController::LOCAL_PLAYER, WriteRecordText(old));

    ASSERT_TRUE(controller.LoadLocalPlayer());
    EXPECT_EQ(controller.LoadLocalPlayer()->Coins, 333);

    controller.SetupPlayer(std::nullopt, false);
    EXPECT_EQ(controller.GetCurrentPlayer()->Coins, 333);
    EXPECT_EQ(DeviceCopy()->Coins, 333);
    EXPECT_FALSE(settings.HasKey(PlayerController::LOCAL_PLAYER));
}

// With a copy in both stores the encrypted one is read; the coins, 1 against 2, show which.
TEST_F(ProfileTest, EncryptedCopyWinsOverAPlainOne) {
    Player sealed = SamplePlayer(7);
    sealed.Coins = 1;
    Player plain = SamplePlayer(7);
    plain.Coins = 2;
    secure.Set(PlayerController::LOCAL_PLAYER, WriteRecordText(sealed));
    settings.SetString(PlayerController::LOCAL_PLAYER, WriteRecordText(plain));
    EXPECT_EQ(controller.LoadLocalPlayer()->Coins, 1);
}

// Reading the device copy is more lenient than ReadRecordText: a field of the wrong type goes back
// to its starting value and the rest is kept. Coins "lots" becomes 0 while Gems stays 40, and the
// zone keeps its ZoneID although its Attempts is reset. Each reset is logged with the path of the
// field.
TEST_F(ProfileTest, ADeviceCopyWithAWrongTypedFieldIsRepairedFieldByFieldAndLogged) {
    secure.Set(PlayerController::LOCAL_PLAYER,
               R"({"PlayerID":8,"Coins":"lots","Gems":40,"PlayerZones":[{"ZoneID":1,"Attempts":"x"}]})");
    log.Clear();
    std::optional<Player> loaded = controller.LoadLocalPlayer();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->PlayerID, 8);
    EXPECT_EQ(loaded->Coins, 0);
    EXPECT_EQ(loaded->Gems, 40);
    ASSERT_EQ(loaded->PlayerZones.size(), 1u);
    EXPECT_EQ(loaded->PlayerZones[0].ZoneID, 1);
    EXPECT_EQ(loaded->PlayerZones[0].Attempts, 0);
    EXPECT_TRUE(
        LogHas(log, "LOCAL PLAYER FIELD RESET TO ITS STARTING VALUE: Player.Coins: expected a number, got string"));
    EXPECT_TRUE(LogHas(log, "LOCAL PLAYER FIELD RESET TO ITS STARTING VALUE: Player.PlayerZones[0].Attempts"));
}

// The store keeps the latest save and the one before it, and the set-up tries them in that order
// before it settles for the backend. LastSetup tells which one was used.
TEST_F(ProfileTest, ADamagedLatestSaveFallsBackToTheSaveBeforeItThenToTheBackend) {
    using DeviceCopy = ProfileSetupReport::DeviceCopy;
    Player older = SamplePlayer(8);
    older.Coins = 100;
    older.LastSync = At(1, 10);
    Player latest = older;
    latest.Coins = 150;
    latest.LastSync = At(1, 11);
    // Two writes to the same key fill both generations: the first, with 100 coins, becomes the
    // previous one when the second, with 150, is stored. Damage without a generation then hits the
    // latest.
    secure.Set(PlayerController::LOCAL_PLAYER, WriteRecordText(older));
    secure.Set(PlayerController::LOCAL_PLAYER, WriteRecordText(latest));
    secure.Damage(PlayerController::LOCAL_PLAYER);

    // The backend's copy is older than the save before: the device's older save wins.
    Player backend = SamplePlayer(8);
    backend.Coins = 50;
    // Earlier than the older save, so the usual merge rule applies to the fallback too, and 100
    // coins beat the backend's 50.
    backend.LastSync = At(1, 9);
    controller.SetupPlayer(backend, false);
    EXPECT_EQ(controller.GetCurrentPlayer()->Coins, 100);
    EXPECT_EQ(controller.LastSetup().deviceCopy, DeviceCopy::Previous);
    EXPECT_FALSE(controller.LastSetup().tookBackend);
    // The set-up saved a good latest copy again.
    EXPECT_EQ(secure.Open(PlayerController::LOCAL_PLAYER).outcome, StoredOutcome::Opened);

    // Both generations damaged: the backend's copy is all there is, and the report says why.
    secure.Damage(PlayerController::LOCAL_PLAYER);
    // With the previous generation damaged as well, no device copy is left to compare, so the
    // older backend record is taken.
    secure.Damage(PlayerController::LOCAL_PLAYER, SecureStore::Generation::Previous);
    controller.SetupPlayer(backend, false);
    EXPECT_EQ(controller.GetCurrentPlayer()->Coins, 50);
    EXPECT_EQ(controller.LastSetup().deviceCopy, DeviceCopy::Damaged);
    EXPECT_TRUE(controller.LastSetup().tookBackend);
}

// Some damage cannot be repaired field by field: a PlayerID that is no number, a list in place of
// the record, and text that is not JSON. Such a copy is reported as Damaged and not as absent.
TEST_F(ProfileTest, ADeviceCopyThatCannotBeReadCountsAsDamagedAndTheBackendsIsTaken) {
    for (const char* text : {R"({"PlayerID":"eight"})", "[1,2]", "{not json"}) {
        // The pass before this one ended with a good save. Without the delete, that save would be
        // kept as the previous generation and be used as the fallback.
        secure.Delete(PlayerController::LOCAL_PLAYER);
        secure.Set(PlayerController::LOCAL_PLAYER, text);
        log.Clear();
        EXPECT_FALSE(controller.LoadLocalPlayer()) << text;
        EXPECT_TRUE(LogHas(log, "LOCAL PLAYER COULD NOT BE READ")) << text;

        controller.SetupPlayer(SamplePlayer(8), false);
        EXPECT_EQ(controller.GetCurrentPlayer()->PlayerID, 8) << text;
        EXPECT_EQ(controller.LastSetup().deviceCopy, ProfileSetupReport::DeviceCopy::Damaged) << text;
        EXPECT_TRUE(controller.LastSetup().tookBackend) << text;
    }
}

// Asking for the current player when there is none gives a null pointer and shows the notice once,
// so callers that just want to know should ask HasCurrentPlayer.
TEST_F(ProfileTest, WithoutAPlayerTheBlockingScreenAsksToContactSupport) {
    EXPECT_EQ(controller.GetCurrentPlayer(), nullptr);
    EXPECT_EQ(accountProblems.shown,
              (std::vector<std::string>{"An error has occured retrieving your account. Please contact help@delvyn.test"}));

    // Operations without a player change and save nothing.
    controller.AddCoinsToPlayer(10);
    controller.AddExperienceToPlayer(10);
    EXPECT_EQ(secure.WriteCount(), 0);
    EXPECT_TRUE(sender.sent.empty());
}

// The checks may change the player, so they must come before the stamp and the write. The rewards
// check must also see the streak that the first check has set, and the device copy must hold it.
TEST_F(ProfileTest, SaveRunsTheDailyChecksInOrderBeforeStampingAndWriting) {
    Player& player = SetUpPlayer();
    std::vector<std::string> calls;
    controller.hooks.loginStreakCheck = [&](Player& p) {
        calls.push_back("streak");
        EXPECT_NE(p.LastSync, clock.UtcNow());
        EXPECT_EQ(SavesSinceSetUp(), 0);
        p.LoginStreak = 4;
    };
    controller.hooks.dailyRewardsCheck = [&](Player& p) {
        calls.push_back("rewards");
        EXPECT_EQ(p.LoginStreak, 4);
        EXPECT_EQ(SavesSinceSetUp(), 0);
    };
    // Moves the clock on by an hour, so the old LastSync differs from the present time; otherwise
    // the hook could not tell whether the stamp had already been made.
    clock.Advance(3600);

    controller.UpdateLocalPlayer();

    EXPECT_EQ(calls, (std::vector<std::string>{"streak", "rewards"}));
    EXPECT_EQ(player.LastSync, clock.UtcNow());
    EXPECT_EQ(DeviceCopy()->LoginStreak, 4);
    EXPECT_EQ(DeviceCopy()->LastSync, clock.UtcNow());
}

// The player starts with 500 coins: adding 5 and 6 gives two sends, the second with 511. Removing
// 1 is saved without a send, which leaves 510 and a later stamp on the device than the backend has
// received.
TEST_F(ProfileTest, SavesInTheSameMillisecondStampStrictlyLaterLastSyncs) {
    SetUpPlayer();
    const DateTime now = clock.UtcNow();

    // The clock does not move: each send must still carry a later LastSync than the one before,
    // or the backend (later LastSync wins) would drop it.
    controller.AddCoinsToPlayer(5);
    controller.AddCoinsToPlayer(6);
    controller.RemoveCoinsFromPlayer(1);

    ASSERT_EQ(sender.sent.size(), 2u);
    EXPECT_LT(sender.sent[0].player.LastSync, sender.sent[1].player.LastSync);
    EXPECT_EQ(sender.sent[1].player.Coins, 511);
    EXPECT_GT(DeviceCopy()->LastSync, sender.sent[1].player.LastSync);
    EXPECT_EQ(DeviceCopy()->Coins, 510);

    // Once the clock is past the last stamp, saves are stamped with the time again.
    clock.Advance(1);
    // One second is far more than the few milliseconds by which the stamps ran ahead, so the save
    // returns to the clock's own time.
    controller.UpdateLocalPlayer();
    EXPECT_EQ(DeviceCopy()->LastSync, now + std::chrono::seconds{1});
}

// Both times are relative to the device's clock: where the record's LastSync stands before the
// save and where the saved stamp must stand after it.
struct StampCase {
    const char* name;
    std::chrono::milliseconds recordAhead;  // the record's LastSync relative to this device's clock
    std::chrono::milliseconds expectedAhead;
};

void PrintTo(const StampCase& c, std::ostream* os) { *os << c.name; }

class ProfileSyncStampTest : public ProfileTest, public testing::WithParamInterface<StampCase> {};

// The stamp is the later of the present time and the record's LastSync plus one millisecond. A
// record three hours old gets the present time, one stamped at this moment gets a millisecond
// more, and one an hour ahead gets an hour and a millisecond. The clock stands still during the
// test, so exact comparison works.
TEST_P(ProfileSyncStampTest, SaveStampsNowOrJustAfterTheRecordsLastSync) {
    Player player = SamplePlayer();
    player.LastSync = clock.UtcNow() + GetParam().recordAhead;
    controller.SetupPlayer(player, true);

    const DateTime expected = clock.UtcNow() + GetParam().expectedAhead;
    EXPECT_EQ(controller.GetCurrentPlayer()->LastSync, expected);
    EXPECT_EQ(DeviceCopy()->LastSync, expected);
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].player.LastSync, expected);
}

using std::chrono::hours;
using std::chrono::milliseconds;

INSTANTIATE_TEST_SUITE_P(Cases, ProfileSyncStampTest,
                         testing::Values(StampCase{"OlderRecordTakesNow", -hours{3}, milliseconds{0}},
                                         StampCase{"RecordStampedThisMillisecond", milliseconds{0}, milliseconds{1}},
                                         // A new account comes stamped by the backend's clock, which may run ahead of this
                                         // device's: the first save must still be later than the backend's copy.
                                         StampCase{"BackendClockAhead", hours{1}, hours{1} + milliseconds{1}}),
                         [](const testing::TestParamInfo<StampCase>& param) { return std::string(param.param.name); });

// The payment inside the check asks for a save while one is already running. That inner request
// must not write or run the checks again: the gems go from 100 to 110 once, and the outer save
// writes them.
TEST_F(ProfileTest, ADailyCheckThatPaysThroughTheServiceIsSavedOnce) {
    Player& player = SetUpPlayer();
    controller.hooks.loginStreakCheck = [&](Player&) { controller.AddGemsToPlayer(10); };
    controller.UpdateLocalPlayer();
    EXPECT_EQ(player.Gems, 110);
    EXPECT_EQ(SavesSinceSetUp(), 1);
    EXPECT_EQ(DeviceCopy()->Gems, 110);
    // The send the payment asks for waits for the write, so it carries the gems.
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].player.Gems, 110);
    EXPECT_EQ(sender.sent[0].player, *DeviceCopy());
}

// When the store refuses the write, the earlier copy has to stay readable and the failure is the
// first thing logged. The send still takes place.
TEST_F(ProfileTest, AFailedWriteIsLoggedAndKeepsTheOldCopy) {
    SetUpPlayer();
    const std::optional<Player> before = DeviceCopy();
    secure.SetFailWrites(true);
    log.Clear();
    controller.AddTicketsToPlayer(5);
    EXPECT_EQ(log.Lines().front(), "UNABLE TO SAVE LOCAL PLAYER");
    EXPECT_EQ(DeviceCopy(), before);
    // The send carries the device copy, so the backend gets the last copy that was saved.
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].player, *before);
}

// Seeing an item changes the current player in memory alone. A send reads the saved copy, so item
// 14 is absent from what the backend gets until a save has been made.
TEST_F(ProfileTest, SendCarriesTheDeviceCopyNotUnsavedChanges) {
    SetUpPlayer();
    controller.SeeEquipmentByID(14);  // not saved by itself
    controller.UpdateServerPlayer();
    ASSERT_EQ(sender.sent.size(), 1u);
    EXPECT_EQ(sender.sent[0].player.SeenEquipment, "[1,2]");
    EXPECT_EQ(controller.GetCurrentPlayer()->SeenEquipment, "[1,2,14]");
}

// The answer belongs to the send made first, here number 0. A forced one goes through the same
// repairs as a record at set-up and is saved with a new stamp, but it is not sent back, as that
// would start another round.
TEST_F(ProfileTest, ForcedSyncAnswerReplacesTheCurrentPlayerAndSavesIt) {
    SetUpPlayer();
    controller.UpdateServerPlayer();
    Player backend = SamplePlayer(7);
    backend.Coins = 9999;
    // Both forms of the statistics are removed, so the seventeen names found later must come from
    // the repair.
    backend.Stats.reset();
    backend.StatsDict.reset();
    clock.Advance(5);
    log.Clear();

    sender.Answer(0, backend, true);

    EXPECT_EQ(log.Lines().front(), "PLAYER SYNCED, FORCE UPDATE: TRUE");
    const Player& current = *controller.GetCurrentPlayer();
    EXPECT_EQ(current.Coins, 9999);
    EXPECT_EQ(current.StatsDict->size(), 17u);  // repaired like every received record
    EXPECT_EQ(DeviceCopy(), current);
    EXPECT_EQ(current.LastSync, clock.UtcNow());
    EXPECT_EQ(sender.sent.size(), 1u);  // the answer itself is not sent back
}

// Without force, the 9999 coins of the answer are ignored: the player keeps 500 and nothing is
// written, so changes made while the send was under way are not overwritten.
TEST_F(ProfileTest, UnforcedSyncAnswerOnlyLogs) {
    SetUpPlayer();
    controller.UpdateServerPlayer();
    Player backend = SamplePlayer(7);
    backend.Coins = 9999;
    log.Clear();
    sender.Answer(0, backend, false);
    EXPECT_EQ(log.Lines().front(), "PLAYER SYNCED, FORCE UPDATE: FALSE");
    EXPECT_EQ(controller.GetCurrentPlayer()->Coins, 500);
    EXPECT_EQ(SavesSinceSetUp(), 0);
}

// Builds its own world instead of using the fixture, because the service has to be destroyed
// before the test ends.
TEST(ProfileSyncLifetimeTest, AnAnswerAfterTheServiceIsGoneDoesNothing) {
    ManualClock clock;
    MemorySecureStore secure;
    MemoryKeyValueStore settings;
    SeededRandom random{1};
    // The sender and the stores are declared outside the inner block, so they outlive the service:
    // the sender still holds the pending answer when the block closes.
    RecordingProfileSender sender;
    RecordingAccountProblemNotice accountProblems;
    {
        World world;
        // The catalogue is added and loaded first, as the controller is constructed with a
        // reference to it.
        AssetStorage& catalogue = world.Add<AssetStorage>(settings, random, clock, "1.0.0");
        ASSERT_TRUE(catalogue.LoadDocument(ProfileTestContent()));
        PlayerController& controller = world.Add<PlayerController>(secure, settings, clock, catalogue, accountProblems);
        controller.SetSender(&sender);
        controller.SetupPlayer(SamplePlayer(), false);
    }
    ASSERT_EQ(sender.sent.size(), 1u);
    // The count is taken after the service is gone. The forced answer that follows would normally
    // save, so an unchanged count shows that the late answer did nothing.
    const int writes = secure.WriteCount();
    sender.Answer(0, SamplePlayer(), true);
    EXPECT_EQ(secure.WriteCount(), writes);
}

// Compares addresses, so a second controller holding the same data would not pass.
TEST_F(ProfileTest, InstanceIsTheWorldsService) { EXPECT_EQ(&PlayerController::Instance(), &controller); }

}  // namespace
}  // namespace delvyn::test
