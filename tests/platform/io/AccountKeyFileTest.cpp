// The account file on disk: read back as written, owner-only, and any damage read as damage (never
// as another account), after which the next write puts a good file back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <iterator>

#include "platform/desktop/AccountKeyFile.h"
#include "platform/io/LogCapture.h"
#include "platform/io/TempFolder.h"

namespace delvyn {
namespace {

namespace fs = std::filesystem;

// The tests search the written file for both of these values, so the ID and the credential are
// expected to stand in it as plain text.
const AccountKey ACCOUNT{42, "c2VjcmV0LWNyZWRlbnRpYWw"};

std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Opening the stream truncates the file but leaves its mode as it was, so a damage case changes
// the content and not the permissions. The temporary stream closes at the end of the statement,
// before a following Read.
void WriteBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// The folder is declared before the keyring because the keyring's initialiser takes its path.
// Members are destroyed in reverse order, so the folder goes last.
class AccountKeyFileTest : public ::testing::Test {
protected:
    fs::path File() const { return folder / AccountKeyFile::FILE_NAME; }

    test::TempFolder folder;
    test::LogCapture log;
    AccountKeyFile keyring{folder.Path()};
};

TEST_F(AccountKeyFileTest, WrittenOwnerOnlyAndReadBackTheSame) {
    // A file that was not written yet has an outcome of its own, apart from Damaged.
    EXPECT_EQ(keyring.Read().outcome, StoredOutcome::Absent);
    ASSERT_TRUE(keyring.Write(ACCOUNT));
    struct stat info {};
    ASSERT_EQ(stat(File().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // A second object on the same folder has to get the account from disk, not from anything the
    // first object holds.
    KeyringRead read = AccountKeyFile(folder.Path()).Read();
    EXPECT_EQ(read.outcome, StoredOutcome::Opened);
    EXPECT_EQ(read.account, ACCOUNT);

    const AccountKey other{43, "another"};
    ASSERT_TRUE(keyring.Write(other));
    EXPECT_EQ(keyring.Read().account, other);
    // Nothing is left behind by the replacing write.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1);
    // The credential is a secret: never in the log.
    EXPECT_FALSE(log.Contains(ACCOUNT.Credential));
}

// One way to spoil a good file: bytes gets the good content and returns what replaces it. The name
// ends up in the test's name, so it must be unique and made of characters that gtest accepts
// there.
struct Damage {
    const char* name;
    std::function<std::string(const std::string& good)> bytes;
};

class AccountKeyFileDamageTest : public AccountKeyFileTest, public testing::WithParamInterface<Damage> {};

TEST_P(AccountKeyFileDamageTest, ReadsAsDamagedAndTheNextWriteMendsIt) {
    ASSERT_TRUE(keyring.Write(ACCOUNT));
    WriteBytes(File(), GetParam().bytes(ReadBytes(File())));
    EXPECT_EQ(keyring.Read().outcome, StoredOutcome::Damaged);
    EXPECT_TRUE(log.Contains("account file"));

    ASSERT_TRUE(keyring.Write(ACCOUNT));
    EXPECT_EQ(keyring.Read().account, ACCOUNT);
}

// The XOR flips a single bit, so the length stays the same. The modulo keeps the position in range
// and needs bytes that are not empty. Position 5 of the credential, m (0x6D), becomes i (0x69):
// still a letter, so the text looks well formed.
std::string Flipped(std::string bytes, size_t at) {
    bytes[at % bytes.size()] ^= 0x04;
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AccountKeyFileDamageTest,
    testing::Values(Damage{"FlippedBitInTheHeader", [](const std::string& b) { return Flipped(b, 3); }},
                    Damage{"FlippedBitInThePlayerID", [](const std::string& b) { return Flipped(b, b.find("42") + 1); }},
                    Damage{"FlippedBitInTheCredential",
                           [](const std::string& b) { return Flipped(b, b.find(ACCOUNT.Credential) + 5); }},
                    Damage{"FlippedBitInTheChecksum", [](const std::string& b) { return Flipped(b, b.size() - 10); }},
                    Damage{"Truncated", [](const std::string& b) { return b.substr(0, b.size() / 2); }},
                    Damage{"Emptied", [](const std::string&) { return std::string(); }},
                    Damage{"ReplacedWithGarbage", [](const std::string& b) { return std::string(b.size(), 'x'); }},
                    Damage{"ReplacedWithAnotherChecksummedText",
                           [](const std::string&) {
                               // Well-formed and checksummed, but not an account.
                               return AccountKeyFile::Format(AccountKey{-5, "has spaces"});
                           }}),
    [](const testing::TestParamInfo<Damage>& info) { return std::string(info.param.name); });

// A folder in the file's place makes the path exist without being readable as a file, which must
// count as Damaged and not as Absent.
TEST_F(AccountKeyFileTest, AFileThatIsNotAPlainFileIsRefused) {
    fs::create_directory(File());
    EXPECT_EQ(keyring.Read().outcome, StoredOutcome::Damaged);
}

}  // namespace
}  // namespace delvyn
