#include "app/DeviceStorage.h"

#include "platform/DataFolder.h"
#include "platform/desktop/DeviceKey.h"
#include "platform/desktop/SodiumSecureStore.h"
#include "platform/desktop/SqliteDatabase.h"
#include "platform/desktop/SqliteSettingsStore.h"

namespace delvyn {

bool DeviceStorage::Open(Platform& platform, const std::string& dataDirOverride, std::string& error) {
    auto folder = DataFolder::Resolve(dataDirOverride);
    if (!folder) {
        error = dataDirOverride.empty() ? "no data folder could be found or created (is HOME set?)."
                                        : "the data folder \"" + dataDirOverride + "\" could not be created.";
        return false;
    }
    auto database = SqliteDatabase::OpenWithRecovery(*folder / SETTINGS_FILE, *platform.clock);
    platform.settings = std::make_unique<SqliteSettingsStore>(database);
    platform.secure = std::make_unique<SodiumSecureStore>(database, DeviceKey::LoadOrCreate(*folder, *platform.clock));
    return true;
}

std::filesystem::path DeviceStorage::Folder(const std::string& dataDirOverride) {
    return DataFolder::Resolve(dataDirOverride).value_or(std::filesystem::path());
}

}  // namespace delvyn
