#pragma once
// Opens the device's stores in the data folder: plain settings and the encrypted store share one
// SQLite file, sealed under the device key; the account's id and credential are kept apart from
// both (AccountKeyFile), so that losing either one never loses the account. Notes in
// platform.storage what was found lost. Shared by the desktop and headless platforms.
#include <filesystem>
#include <string>

#include "app/Platform.h"

namespace delvyn {

struct DeviceStorage {
    static constexpr const char* SETTINGS_FILE = "settings.db";

    // Fills platform.settings, platform.secure, platform.keyring and platform.storage. False with
    // `error` when no data folder can be had.
    static bool Open(Platform& platform, const std::string& dataDirOverride, std::string& error);
    // The resolved data folder of the last successful Open (for the embedded server's database).
    static std::filesystem::path Folder(const std::string& dataDirOverride);
};

}  // namespace delvyn
