/*
 * Joins a phrase for what was lost, chosen by Loss, with an ending that says how the game goes on.
 * AfterSetup and Unreachable give none when there is nothing to tell, while StartOver and
 * NothingLeft always give a text ending in the question.
 */
#include "online/StartupNotice.h"

namespace delvyn {

using DeviceCopy = ProfileSetupReport::DeviceCopy;

// The first match wins, and storage losses outrank the state of the save: a replaced key together
// with a damaged copy gives KEY_DAMAGED.
std::optional<std::string> StartupNotice::Loss(const StorageReport& storage, const ProfileSetupReport& setup) {
    if (storage.deviceKeyReplaced) return std::string(KEY_DAMAGED);
    if (storage.settingsReplaced) return std::string(FILE_LOST);
    if (setup.deviceCopy == DeviceCopy::Damaged) return std::string(SAVE_DAMAGED);
    if (setup.deviceCopy == DeviceCopy::Previous) return std::string(LAST_SAVE_DAMAGED);
    return std::nullopt;
}

std::optional<std::string> StartupNotice::AfterSetup(const StorageReport& storage, const ProfileSetupReport& setup) {
    if (setup.deviceCopy == DeviceCopy::Current) {
        // The save came back out of a damaged settings file; the plain settings could not.
        if (storage.settingsReplaced && !setup.tookBackend) return std::string(SETTINGS_RESET);
        // Falls through only when storage lost something and the backend's record was taken; a
        // replaced settings file alone then gives FILE_LOST plus FROM_SERVER.
        if (!storage.AnythingLost() || !setup.tookBackend) return std::nullopt;
    }
    std::optional<std::string> loss = Loss(storage, setup);
    if (!loss) return std::nullopt;
    if (setup.deviceCopy == DeviceCopy::Previous && !setup.tookBackend) return *loss + FROM_PREVIOUS;
    return *loss + FROM_SERVER;
}

std::optional<std::string> StartupNotice::Unreachable(const StorageReport& storage, const ProfileSetupReport& setup) {
    std::optional<std::string> loss = Loss(storage, setup);
    if (!loss) return std::nullopt;
    return *loss + UNREACHABLE;
}

std::string StartupNotice::StartOver(const StorageReport& storage, const ProfileSetupReport& setup,
                                     const std::string& serverText) {
    if (!serverText.empty()) return serverText + START_OVER_QUESTION;
    std::optional<std::string> loss = Loss(storage, setup);
    return (loss ? *loss + NOT_RESTORED : std::string(NOT_FOUND)) + START_OVER_QUESTION;
}

std::string StartupNotice::NothingLeft(const StorageReport& storage) {
    // Meant for a known loss: without a replaced key the text is FILE_LOST, whatever
    // settingsReplaced says.
    const char* loss = storage.deviceKeyReplaced ? KEY_DAMAGED : FILE_LOST;
    return std::string(loss) + NO_ACCOUNT_LEFT + START_OVER_QUESTION;
}

}  // namespace delvyn
