/*
 * Finds the folder of shipped files by testing directories for the marker file, and remembers the
 * answer for the whole process. Locate does the search without touching shared state; Choose and
 * Folder call it and store the result in one slot guarded by a mutex. A successful Choose
 * overwrites the slot, while Folder fills it only when empty, so paths handed out before Choose
 * may lie in a different folder from later ones.
 */
#include "platform/ShippedData.h"

#include <fstream>
#include <mutex>
#include <system_error>

#include "common/DebugLog.h"

namespace delvyn {

namespace fs = std::filesystem;

namespace {

constexpr const char* SHARE_FOLDER = "share/delvyn";

struct Settled {
    std::mutex lock;
    std::optional<fs::path> folder;
};

Settled& Process() {
    static Settled settled;
    return settled;
}

// "a/b/" and "a/./b" name the same folder as "a/b".
fs::path Tidy(const fs::path& folder) {
    fs::path tidy = folder.lexically_normal();
    // Normalising keeps a trailing slash, so "a/b/" has an empty filename and its parent is "a/b".
    // Without this step the first parent_path() in Candidates would only drop the slash and try
    // the same folder twice. The root has no relative part and stays as it is.
    if (!tidy.has_filename() && tidy.has_relative_path()) tidy = tidy.parent_path();
    return tidy;
}

std::string Tried(const std::vector<fs::path>& folders) {
    std::string list;
    for (const fs::path& folder : folders) list += (list.empty() ? "" : ", ") + folder.string();
    return list;
}

// Files made for another version still load, but a mix-up of installs shows in the log.
void NoteVersion(const fs::path& folder) {
#ifdef DELVYN_APP_VERSION
    std::ifstream in(folder / ShippedData::MARKER);
    std::string version;
    std::getline(in, version);
    if (version != DELVYN_APP_VERSION) {
        AddToLog("DATA: " + folder.string() + " was made for version \"" + version + "\", this is " + DELVYN_APP_VERSION);
    }
#else
    (void)folder;
#endif
}

}  // namespace

std::vector<fs::path> ShippedData::Candidates(const fs::path& executableFolder) {
    std::vector<fs::path> folders;
    fs::path base = Tidy(executableFolder);
    // For /opt/game/bin this gives share/delvyn under /opt/game/bin, /opt/game and /opt. The push
    // comes before the break, so the list always has an entry, which Folder relies on when it
    // takes front().
    for (int level = 0; level <= LEVELS_ABOVE; ++level) {
        folders.push_back(base / SHARE_FOLDER);
        if (!base.has_relative_path()) break;  // the root has nothing above it
        base = base.parent_path();
    }
    return folders;
}

bool ShippedData::IsDataFolder(const fs::path& folder) {
    std::error_code ec;
    // With the error code, a missing or unreadable path counts as no data folder instead of
    // throwing.
    return fs::is_regular_file(folder / MARKER, ec);
}

std::optional<fs::path> ShippedData::Locate(const std::string& overrideDir, const fs::path& executableFolder,
                                            std::string& error) {
    // A given override is final: when it lacks the marker, the candidates are not tried.
    if (!overrideDir.empty()) {
        std::error_code ec;
        fs::path folder = Tidy(fs::absolute(overrideDir, ec));
        if (ec) folder = overrideDir;
        if (IsDataFolder(folder)) return folder;
        error = "--data " + overrideDir + " is not a Delvyn data folder (it has no " + MARKER + ").";
        return std::nullopt;
    }
    const std::vector<fs::path> candidates = Candidates(executableFolder);
    for (const fs::path& folder : candidates) {
        if (IsDataFolder(folder)) return folder;
    }
    error = "The game's data folder was not found (looked in " + Tried(candidates) + "); give it with --data DIR.";
    return std::nullopt;
}

fs::path ShippedData::ExecutableFolder() {
    std::error_code ec;
    const fs::path executable = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : executable.parent_path();
}

bool ShippedData::Choose(const std::string& overrideDir, std::string& error) {
    auto folder = Locate(overrideDir, ExecutableFolder(), error);
    if (!folder) return false;
    NoteVersion(*folder);
    Settled& settled = Process();
    std::lock_guard guard(settled.lock);
    settled.folder = std::move(folder);
    return true;
}

fs::path ShippedData::Folder() {
    Settled& settled = Process();
    // Held during the search, so threads racing on first use search and log once. Calling Choose
    // or Folder from inside this scope would deadlock.
    std::lock_guard guard(settled.lock);
    if (settled.folder) return *settled.folder;
    const fs::path executableFolder = ExecutableFolder();
    std::string error;
    if (auto found = Locate("", executableFolder, error)) {
        NoteVersion(*found);
        settled.folder = std::move(found);
    } else {
        AddToLog("DATA: " + error);
        // The fallback is stored too, so later calls neither search nor log again.
        settled.folder = Candidates(executableFolder).front();
    }
    return *settled.folder;
}

// An absolute argument would replace the folder instead of being appended to it.
std::string ShippedData::Path(const std::string& relative) { return (Folder() / relative).string(); }

}  // namespace delvyn
