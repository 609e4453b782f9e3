/*
 * Finds the game's folder, creates it and moves damaged files out of the way. Resolve ties the
 * steps together: Locate only computes a path, from an environment lookup passed in, and Prepare
 * then touches the disk. Failures are logged and returned as an empty result or false.
 */
#include "platform/DataFolder.h"

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>
#include <vector>

#include "common/DebugLog.h"

namespace delvyn {

namespace fs = std::filesystem;

namespace {

std::optional<std::string> HomeFromPasswordDatabase() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // A missing user entry also returns 0, with found left null, so both are tested. The strings
    // in the entry live in the buffer and must be copied before it goes.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir) {
        return std::nullopt;
    }
    return std::string(found->pw_dir);
}

bool MakeOwnerOnlyFolder(const fs::path& folder) {
    // Creating first and asking afterwards leaves no gap between a check and the mkdir. A folder
    // that already exists is accepted with its permissions unchanged; stat follows links, so a
    // link to a folder passes too.
    if (mkdir(folder.c_str(), 0700) == 0) return true;
    if (errno != EEXIST) {
        AddToLog("Could not create data folder " + folder.string() + ": " + std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
        AddToLog("Data folder path is not a folder: " + folder.string());
        return false;
    }
    return true;
}

}  // namespace

std::optional<fs::path> DataFolder::Locate(const std::string& overrideDir, const EnvLookup& env) {
    if (!overrideDir.empty()) {
        std::error_code ec;
        fs::path absolute = fs::absolute(overrideDir, ec);
        return ec ? fs::path(overrideDir) : absolute;
    }
    if (auto xdg = env("XDG_DATA_HOME"); xdg && !xdg->empty() && fs::path(*xdg).is_absolute()) {
        return fs::path(*xdg) / APP_FOLDER_NAME;
    }
    std::optional<std::string> home = env("HOME");
    if (!home || home->empty()) home = HomeFromPasswordDatabase();
    if (!home || home->empty()) return std::nullopt;
    return fs::path(*home) / ".local" / "share" / APP_FOLDER_NAME;
}

bool DataFolder::Prepare(const fs::path& folder) {
    fs::path partial;
    for (const fs::path& part : folder.lexically_normal()) {
        // "/srv/data/" splits into "/", "srv", "data" and an empty last part. The root and the
        // empty part are skipped, so "/srv" and then "/srv/data" are made.
        if (part.empty()) continue;
        partial /= part;
        if (partial == partial.root_path()) continue;
        if (!MakeOwnerOnlyFolder(partial)) return false;
    }
    return true;
}

std::optional<fs::path> DataFolder::Resolve(const std::string& overrideDir) {
    auto folder = Locate(overrideDir, [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    });
    if (!folder) {
        AddToLog("No data folder: neither --data-dir, XDG_DATA_HOME nor a home folder is known");
        return std::nullopt;
    }
    if (!Prepare(*folder)) return std::nullopt;
    return folder;
}

fs::path DataFolder::MoveAside(const fs::path& file, const std::string& reason, DateTime utc) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(std::chrono::floor<std::chrono::seconds>(utc));
    std::tm parts{};
    char stamp[32] = "unknown-time";
    if (gmtime_r(&seconds, &parts)) std::strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &parts);
    const std::string base = file.string() + "." + reason + "-" + std::string(stamp);
    fs::path aside = base;
    // rename would silently replace an existing file, so a second one with the same stamp gets
    // "-2", the next "-3".
    for (int n = 2; fs::exists(aside); ++n) aside = base + "-" + std::to_string(n);
    if (std::rename(file.c_str(), aside.c_str()) != 0) {
        AddToLog("Could not move " + file.string() + " aside: " + std::strerror(errno));
        return {};
    }
    return aside;
}

}  // namespace delvyn
