#include "app/DeviceStorage.h"

#include <system_error>

#include "common/DebugLog.h"
#include "platform/DataFolder.h"
#include "platform/desktop/AccountKeyFile.h"
#include "platform/desktop/DeviceKey.h"
#include "platform/desktop/SodiumSecureStore.h"
#include "platform/desktop/SqliteDatabase.h"
#include "platform/desktop/SqliteSettingsStore.h"

namespace delvyn {

namespace fs = std::filesystem;

namespace {

bool Exists(const fs::path& file) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(file, ec));
}

// An empty settings file opens as a fresh database: as good as missing.
bool MissingOrEmpty(const fs::path& file) {
    std::error_code ec;
    if (!Exists(file)) return true;
    return fs::is_regular_file(file, ec) && fs::file_size(file, ec) == 0 && !ec;
}

}  // namespace

bool DeviceStorage::Open(Platform& platform, const std::string& dataDirOverride, std::string& error) {
    auto folder = DataFolder::Resolve(dataDirOverride);
    if (!folder) {
        error = dataDirOverride.empty() ? "no data folder could be found or created (is HOME set?)."
                                        : "the data folder \"" + dataDirOverride + "\" could not be created.";
        return false;
    }
    const fs::path settingsFile = *folder / SETTINGS_FILE;
    // The settings file is made before anything else: a device with a key or an account but no
    // settings file has lost it.
    const bool settingsMissing = MissingOrEmpty(settingsFile) &&
                                 (Exists(*folder / DeviceKey::FILE_NAME) || Exists(*folder / AccountKeyFile::FILE_NAME));
    bool recreated = false;
    fs::path aside;
    auto database = SqliteDatabase::OpenWithRecovery(settingsFile, *platform.clock, &recreated, &aside);
    auto secure = std::make_unique<SodiumSecureStore>(database, DeviceKey::LoadOrCreate(*folder, *platform.clock));
    // Whatever still reads in the damaged file and proves itself by opening under the key (the
    // save, the credential) comes back; the plain settings cannot prove themselves and stay behind.
    if (!aside.empty()) {
        if (auto damaged = SqliteDatabase::OpenForSalvage(aside)) {
            const int saved = secure->Salvage(*damaged);
            AddToLog("Brought back " + std::to_string(saved) + " sealed values from the damaged settings file");
        }
    }

    platform.storage.settingsReplaced = settingsMissing || recreated;
    platform.storage.deviceKeyReplaced = secure->SealedUnderAnotherKey();
    secure->MarkKey();
    if (settingsMissing) AddToLog("The settings file is missing on a device that had one; a fresh one was started");
    if (platform.storage.deviceKeyReplaced) AddToLog("Nothing sealed on this device opens with its device key");

    platform.settings = std::make_unique<SqliteSettingsStore>(database);
    platform.secure = std::move(secure);
    platform.keyring = std::make_unique<AccountKeyFile>(*folder);
    return true;
}

std::filesystem::path DeviceStorage::Folder(const std::string& dataDirOverride) {
    return DataFolder::Resolve(dataDirOverride).value_or(std::filesystem::path());
}

}  // namespace delvyn
