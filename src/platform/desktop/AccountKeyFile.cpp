/*
 * Keeps one account in a small text file of three lines: a header, a JSON body and a checksum of
 * that body. Format and Parse are the two directions of that layout and touch no files; Write and
 * Read wrap them with the file handling. Write builds a complete temporary file, flushes it and
 * renames it over the old one, while Read checks the opened file before it trusts its size or
 * contents. Buffers holding the whole file text are wiped after use.
 */
#include "platform/desktop/AccountKeyFile.h"
#include "platform/desktop/FileDescriptor.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

#include <nlohmann/json.hpp>

#include "common/DebugLog.h"

namespace delvyn {

namespace fs = std::filesystem;

namespace {

constexpr const char* HEADER = "delvyn account 1";
constexpr size_t MAX_FILE_SIZE = 4096;
constexpr size_t MAX_CREDENTIAL_LENGTH = 128;

// The hash takes no key, so the file can be checked without any other stored secret. Its 32 bytes
// become 64 hex digits plus a terminator.
std::string Checksum(const std::string& text) {
    unsigned char hash[crypto_generichash_BYTES];
    crypto_generichash(hash, sizeof hash, reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr, 0);
    char hex[sizeof hash * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, hash, sizeof hash);
    return hex;
}

bool Printable(const std::string& credential) {
    if (credential.empty() || credential.size() > MAX_CREDENTIAL_LENGTH) return false;
    for (char c : credential) {
        // Refuses spaces, control characters and DEL. Bytes above 127 fail whether char is signed
        // (negative, so below the space) or unsigned (above '~').
        if (c <= ' ' || c > '~') return false;
    }
    return true;
}

bool WriteAll(int fd, const std::string& text) {
    size_t done = 0;
    while (done < text.size()) {
        // write may take only part of the text: if 60 of 100 bytes are accepted, the next round
        // offers the other 40. A result of zero counts as failure, so the loop cannot spin.
        const ssize_t n = write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// A rename survives a power loss only once the folder itself is flushed. Failure here is ignored
// because the new file is already in place.
void SyncFolder(const fs::path& folder) {
    FileDescriptor fd(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) fsync(fd.Get());
}

}  // namespace

// The file path is built from the folder member, so folder must stay declared before file in the
// class.
AccountKeyFile::AccountKeyFile(fs::path dataFolder) : folder(std::move(dataFolder)), file(folder / FILE_NAME) {
    if (sodium_init() < 0) AddToLog("libsodium could not be initialised; the account file cannot be checked");
}

std::string AccountKeyFile::Format(const AccountKey& account) {
    // dump() without indentation gives a single line and escapes newlines inside strings, which
    // lets Parse split the text at raw newlines.
    const std::string body = nlohmann::json{{"PlayerID", account.PlayerID}, {"Credential", account.Credential}}.dump();
    return std::string(HEADER) + "\n" + body + "\n" + Checksum(body) + "\n";
}

std::optional<AccountKey> AccountKeyFile::Parse(const std::string& text) {
    const size_t first = text.find('\n');
    // With no first newline the search stops here, since npos + 1 would wrap round to 0. In a good
    // file the header ends at index 16 and the body starts at 17.
    const size_t second = first == std::string::npos ? first : text.find('\n', first + 1);
    if (second == std::string::npos || text.compare(0, first, HEADER) != 0) return std::nullopt;
    const std::string body = text.substr(first + 1, second - first - 1);
    std::string sum = text.substr(second + 1);
    // The last newline is optional, but any other extra text makes the checksum comparison fail.
    if (!sum.empty() && sum.back() == '\n') sum.pop_back();
    if (sum != Checksum(body)) return std::nullopt;
    // With exceptions turned off, bad JSON yields a discarded value, which the object test below
    // rejects.
    const nlohmann::json parsed = nlohmann::json::parse(body, nullptr, false);
    if (!parsed.is_object()) return std::nullopt;
    auto id = parsed.find("PlayerID");
    auto credential = parsed.find("Credential");
    if (id == parsed.end() || !id->is_number_integer() || credential == parsed.end() || !credential->is_string()) {
        return std::nullopt;
    }
    const long long playerID = id->get<long long>();
    AccountKey account{static_cast<int>(playerID), credential->get<std::string>()};
    // The range is tested on the 64-bit number: 4294967297 would narrow to 1 and look valid.
    if (playerID <= 0 || playerID > INT32_MAX || !Printable(account.Credential)) return std::nullopt;
    return account;
}

KeyringRead AccountKeyFile::Read() const {
    FileDescriptor fd(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.Get() < 0) {
        // Only a file that does not exist gets the default result; every other failure to open,
        // including a symbolic link refused by O_NOFOLLOW, reads as damaged.
        if (errno == ENOENT) return {};
        AddToLog("Could not open the account file: " + std::string(std::strerror(errno)));
        return KeyringRead{StoredOutcome::Damaged, {}};
    }
    struct stat info {};
    // Checks the open descriptor rather than the path, so the file examined is the one read even
    // if the name is replaced meanwhile. The size limit also bounds the allocation below.
    if (fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid() ||
        info.st_size > static_cast<off_t>(MAX_FILE_SIZE)) {
        AddToLog("Refusing the account file: it is not a small plain file owned by this user");
        return KeyringRead{StoredOutcome::Damaged, {}};
    }
    std::string text(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = read(fd.Get(), text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    // A read error or a file that shrank leaves a shorter text, which Parse then judges.
    text.resize(done);
    std::optional<AccountKey> account = Parse(text);
    // The text contains the credential; unlike a plain memset, this wipe is not optimised away.
    sodium_memzero(text.data(), text.size());
    if (!account) {
        AddToLog("The account file is damaged (its checksum or layout does not hold)");
        return KeyringRead{StoredOutcome::Damaged, {}};
    }
    return KeyringRead{StoredOutcome::Opened, std::move(*account)};
}

bool AccountKeyFile::Write(const AccountKey& account) {
    const fs::path temporary = folder / (std::string(FILE_NAME) + ".tmp-" + std::to_string(getpid()));
    // Clears a leftover of the same name, which would make O_EXCL fail.
    unlink(temporary.c_str());
    std::string text = Format(account);
    bool written = false;
    {
        FileDescriptor fd(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        // The umask can narrow the mode given to open, so fchmod sets it exactly. The flush must
        // precede the rename, or a crash could leave the final name on incomplete contents.
        written = fd.Get() >= 0 && fchmod(fd.Get(), 0600) == 0 && WriteAll(fd.Get(), text) && fsync(fd.Get()) == 0;
    }
    sodium_memzero(text.data(), text.size());
    if (!written || rename(temporary.c_str(), file.c_str()) != 0) {
        AddToLog("Could not write the account file: " + std::string(std::strerror(errno)));
        // Removes the partial file; the previous account file has not been touched.
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace delvyn
