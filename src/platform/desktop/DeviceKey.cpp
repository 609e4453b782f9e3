/*
 * Makes, stores and reloads the key that seals the encrypted store. LoadOrCreate first tries Load,
 * whose two flags decide what follows: a missing file is created, a damaged one is moved aside and
 * replaced, and any other failure ends without a key so that a file that may still be good is not
 * overwritten. Create does not return the key it made; the installed file is read back, so
 * processes starting together end up with the same one.
 */
#include "platform/desktop/DeviceKey.h"
#include "platform/desktop/FileDescriptor.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

#include "common/DebugLog.h"
#include "platform/DataFolder.h"

namespace delvyn {

namespace fs = std::filesystem;

// Ties the size in the header, which does not include libsodium, to the length the cipher reads
// through Bytes().
static_assert(DeviceKey::SIZE == crypto_secretbox_KEYBYTES);

namespace {

constexpr mode_t OWNER_ONLY = 0600;

std::string ErrnoText() { return std::strerror(errno); }

// A read may deliver less than asked, say 20 of 32 bytes and then 12, so it continues from where
// it stopped. A signal only causes a retry; end of file before size bytes is a failure.
bool ReadExactly(int fd, unsigned char* out, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = read(fd, out + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

bool WriteExactly(int fd, const unsigned char* data, size_t size) {
    size_t done = 0;
    while (done < size) {
        const ssize_t n = write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Flushes the folder entry, since syncing a file does not by itself make its new name survive a
// power cut. Best effort: the key is already in place, so failures are ignored.
void SyncFolder(const fs::path& folder) {
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

DeviceKey::DeviceKey() {
    // sodium_init returns 1 when the library is already initialised, so only a negative result is
    // a failure.
    if (sodium_init() < 0) throw std::runtime_error("libsodium could not be initialised");
}

// sodium_memzero is used because a compiler may drop a plain memset on memory that is about to go
// away.
DeviceKey::~DeviceKey() { sodium_memzero(bytes.data(), bytes.size()); }

std::unique_ptr<DeviceKey> DeviceKey::Generate() {
    std::unique_ptr<DeviceKey> key(new DeviceKey());
    crypto_secretbox_keygen(key->bytes.data());
    return key;
}

// Null with both flags false means the file exists but was refused or could not be opened;
// LoadOrCreate then leaves it alone.
std::unique_ptr<DeviceKey> DeviceKey::Load(const fs::path& file, bool& missing, bool& invalid) {
    missing = false;
    invalid = false;
    FileDescriptor fd(open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (fd.Get() < 0) {
        // A symbolic link fails with ELOOP because of O_NOFOLLOW, so it does not count as missing
        // and no key is created over it.
        missing = errno == ENOENT;
        if (!missing) AddToLog("Could not open the device key file: " + ErrnoText());
        return nullptr;
    }
    struct stat info {};
    // Checks the open descriptor rather than the path, so the file examined is the one that is
    // read, even if the name is changed meanwhile.
    if (fstat(fd.Get(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != geteuid()) {
        AddToLog("Refusing the device key file: it is not a plain file owned by this user");
        return nullptr;
    }
    // The mask drops the file type bits: a mode of 0100644 gives 0644, which is not 0600, so it is
    // reset.
    if ((info.st_mode & 0777) != OWNER_ONLY) {
        AddToLog("The device key file could be read by others; restricting it to its owner");
        if (fchmod(fd.Get(), OWNER_ONLY) != 0) {
            AddToLog("Could not restrict the device key file: " + ErrnoText());
            return nullptr;
        }
    }
    std::unique_ptr<DeviceKey> key(new DeviceKey());
    if (info.st_size != static_cast<off_t>(SIZE) || !ReadExactly(fd.Get(), key->bytes.data(), SIZE)) {
        AddToLog("The device key file is damaged (wrong length)");
        invalid = true;
        return nullptr;
    }
    return key;
}

bool DeviceKey::Create(const fs::path& folder, const fs::path& file) {
    // Written in full under a temporary name and then linked into place, so that no reader ever
    // sees half a key and two starting processes cannot both install one.
    const fs::path temporary = folder / (std::string(FILE_NAME) + ".tmp-" + std::to_string(getpid()));
    // Clears a leftover from an earlier process that had the same id; O_EXCL below would otherwise
    // fail on it.
    unlink(temporary.c_str());
    std::unique_ptr<DeviceKey> key = Generate();
    {
        FileDescriptor fd(open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, OWNER_ONLY));
        if (fd.Get() < 0) {
            AddToLog("Could not create the device key file: " + ErrnoText());
            return false;
        }
        // The mode given to open is narrowed by the umask, so it is set again exactly. The fsync
        // comes before the link, so that the final name does not appear ahead of its contents.
        if (fchmod(fd.Get(), OWNER_ONLY) != 0 || !WriteExactly(fd.Get(), key->bytes.data(), SIZE) ||
            fsync(fd.Get()) != 0) {
            AddToLog("Could not write the device key file: " + ErrnoText());
            unlink(temporary.c_str());
            return false;
        }
    }
    if (link(temporary.c_str(), file.c_str()) != 0) {
        // Saved because the rename below may overwrite errno, and the return value depends on the
        // link's own error.
        const int linkError = errno;
        if (linkError != EEXIST && rename(temporary.c_str(), file.c_str()) == 0) {
            SyncFolder(folder);
            return true;  // a file system without hard links
        }
        if (linkError != EEXIST) AddToLog("Could not install the device key file: " + ErrnoText());
        unlink(temporary.c_str());
        return linkError == EEXIST;  // another process was first: use its key
    }
    unlink(temporary.c_str());
    SyncFolder(folder);
    return true;
}

std::unique_ptr<DeviceKey> DeviceKey::LoadOrCreate(const fs::path& folder, const Clock& clock) {
    const fs::path file = folder / FILE_NAME;
    bool missing = false;
    bool invalid = false;
    if (auto key = Load(file, missing, invalid)) return key;
    if (invalid) {
        const fs::path aside = DataFolder::MoveAside(file, "invalid", clock.UtcNow());
        // If the damaged file cannot be moved, stop: Create would find the name taken and the same
        // bad file would be loaded again.
        if (aside.empty()) return nullptr;
        AddToLog("Moved the damaged device key aside to " + aside.string() + "; values sealed with it are lost");
        missing = true;
    }
    if (!missing) return nullptr;
    if (!Create(folder, file)) return nullptr;
    return Load(file, missing, invalid);
}

}  // namespace delvyn
