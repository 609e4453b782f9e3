#pragma once
// The folder that holds the game's files on this device (settings database, device key). Chosen by
// --data-dir, else the XDG data directory, and kept readable by the owner only.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/Clock.h"

namespace delvyn {

class DataFolder {
public:
    static constexpr const char* APP_FOLDER_NAME = "delvyn";

    using EnvLookup = std::function<std::optional<std::string>(const char* name)>;

    // The override when given, else $XDG_DATA_HOME/delvyn (only an absolute $XDG_DATA_HOME counts),
    // else $HOME/.local/share/delvyn. Nullopt when no home folder can be found.
    static std::optional<std::filesystem::path> Locate(const std::string& overrideDir, const EnvLookup& env);
    // Creates the folder and any missing parents with owner-only permissions (0700).
    // False (and logged) when it cannot be created or is not a folder.
    static bool Prepare(const std::filesystem::path& folder);
    // Locate from the process environment, then Prepare.
    static std::optional<std::filesystem::path> Resolve(const std::string& overrideDir);

    // Renames a damaged file to "<name>.<reason>-<UTC time>" beside it, so that nothing is deleted.
    // Returns the new path, or an empty path when the rename failed.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, const std::string& reason, DateTime utc);
};

}  // namespace delvyn
