/*
 * Forks a child that keeps saving new values into an encrypted store, kills it with SIGKILL while
 * it works, then reopens the folder in the parent and checks what is left. The child reports each
 * finished save through a pipe, which gives the parent a lower bound for what must be on disk.
 * Every value can be rebuilt from its sequence number and carries its own hash, so the parent can
 * judge it without knowing which save came last. The rounds share one folder, so later ones start
 * from a database that a killed writer left behind.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sodium.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "platform/desktop/DeviceKey.h"
#include "platform/desktop/SodiumSecureStore.h"
#include "platform/desktop/SqliteDatabase.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/SeededRandom.h"
#include "platform/io/TempFolder.h"

namespace delvyn {
namespace {

constexpr const char* KEY = "LOCAL_PLAYER";

std::string Hash(const std::string& text) {
    unsigned char digest[crypto_generichash_BYTES];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr,
                       0);
    return std::string(reinterpret_cast<const char*>(digest), sizeof digest);
}

// "<sequence>\n<payload>" followed by the hash of both: a torn or mixed value fails its own check.
std::string SelfCheckingValue(int sequence) {
    // Seeding with the sequence makes the value a pure function of that number, so the parent can
    // rebuild it and compare every byte.
    SeededRandom random(static_cast<uint64_t>(sequence));
    std::string text = std::to_string(sequence) + "\n";
    const int size = 40000 + random.Range(0, 60000);
    // The characters start at 32, so the payload holds no newline and the first one found is the
    // one after the sequence number.
    for (int i = 0; i < size; ++i) text.push_back(static_cast<char>(random.Range(32, 127)));
    return text + Hash(text);
}

// The sequence number of an intact value, or -1.
int CheckedSequence(const std::string& value) {
    // Without this check the subtraction below would wrap around for a value shorter than the
    // hash.
    if (value.size() < crypto_generichash_BYTES) return -1;
    const std::string text = value.substr(0, value.size() - crypto_generichash_BYTES);
    if (Hash(text) != value.substr(text.size())) return -1;
    return std::stoi(text.substr(0, text.find('\n')));
}

// Runs only in the child and leaves only through _exit: returning would let the child carry on
// with the parent's test and remove the shared folder.
[[noreturn]] void SaveForever(const test::TempFolder& folder, int reportFd) {
    ManualClock clock;
    SodiumSecureStore store(SqliteDatabase::OpenWithRecovery(folder / "settings.db", clock),
                            DeviceKey::LoadOrCreate(folder.Path(), clock));
    for (int sequence = 1;; ++sequence) {
        if (!store.Set(KEY, SelfCheckingValue(sequence))) _exit(2);
        // Written only after Set has succeeded, so a number in the pipe stands for a finished
        // save. A write this small to a pipe is atomic, so the parent never reads half a number.
        if (write(reportFd, &sequence, sizeof sequence) != sizeof sequence) _exit(3);
    }
}

TEST(SecureStoreCrashTest, KilledWriterLeavesOneCompleteValueAndTheOneBeforeIt) {
    test::TempFolder folder;
    ManualClock clock;
    // The key has to exist before the first fork, since child and parent each load it from this
    // folder and must get the same one.
    ASSERT_TRUE(DeviceKey::LoadOrCreate(folder.Path(), clock));

    for (int round = 0; round < 3; ++round) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            SaveForever(folder, fds[1]);
        }
        // While the parent held its own copy of the write end, read would never report the end of
        // the pipe, and a child that stopped early would hang the loop below.
        close(fds[1]);
        // The rounds wait for 5, 12 and 19 reported saves.
        const int wanted = 5 + round * 7;
        int lastReported = 0;
        while (lastReported < wanted) {
            int sequence = 0;
            ASSERT_EQ(read(fds[0], &sequence, sizeof sequence), static_cast<ssize_t>(sizeof sequence))
                << "the writer stopped before its saves were done";
            lastReported = sequence;
        }
        // Killed while it is busy with the saves after the last one it reported.
        kill(child, SIGKILL);
        int status = 0;
        // The child must be gone, and its file locks with it, before the parent opens the
        // database.
        waitpid(child, &status, 0);
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status));

        SodiumSecureStore store(SqliteDatabase::OpenWithRecovery(folder / "settings.db", clock),
                                DeviceKey::LoadOrCreate(folder.Path(), clock));
        const auto value = store.Get(KEY);
        ASSERT_TRUE(value) << "round " << round;
        const int sequence = CheckedSequence(*value);
        // The child may have finished more saves than the parent read about: after report 5,
        // finding 7 is fine, while 4 or -1 fails.
        EXPECT_GE(sequence, lastReported) << "a reported save was lost in round " << round;
        EXPECT_EQ(*value, SelfCheckingValue(sequence));
        // The save and the one before it moved together: never a new value beside a stale previous.
        if (sequence > 1) {
            // Numbering restarts at 1 in each round, so only from 2 on is the previous value sure
            // to be the number just below.
            const SealedValue previous = store.Open(KEY, SecureStore::Generation::Previous);
            ASSERT_TRUE(previous.Opened()) << "round " << round;
            EXPECT_EQ(CheckedSequence(previous.value), sequence - 1) << "round " << round;
        }
    }
}

}  // namespace
}  // namespace delvyn
