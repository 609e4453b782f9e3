#pragma once
// The one sentence start-up owes a player whose save was damaged or lost on this device: what
// happened and where the game carries on from. Built from what the storage found lost when it
// opened (StorageReport) and what the player service found and took (ProfileSetupReport). Plain
// functions of those facts, used by the login.
#include <optional>
#include <string>

#include "platform/StorageReport.h"
#include "profile/ProfileSetupReport.h"

namespace delvyn {

class StartupNotice {
public:
    static constexpr const char* KEY_DAMAGED = "This device's save key was damaged";
    static constexpr const char* FILE_LOST = "This device's save file was damaged or missing";
    static constexpr const char* SAVE_DAMAGED = "Your save on this device was damaged";
    static constexpr const char* LAST_SAVE_DAMAGED = "Your last save on this device was damaged";
    static constexpr const char* FROM_SERVER = ", so your game was restored from the server.";
    static constexpr const char* FROM_PREVIOUS = ", so you carry on from the save before it.";
    static constexpr const char* UNREACHABLE =
        " and the server cannot be reached, so connect to the internet and restart the game to get your progress "
        "back.";
    static constexpr const char* NOT_RESTORED = " and the server could not restore your game.";
    static constexpr const char* NO_ACCOUNT_LEFT = ", and no account was left on it.";
    static constexpr const char* SETTINGS_RESET =
        "This device's save file was damaged, but your game was saved from it and only some settings were reset.";
    static constexpr const char* NOT_FOUND = "Your game could not be found on this device or on the server.";
    static constexpr const char* START_OVER_QUESTION = "\nStart a new game?";

    // After a player was set up: the sentence to show, or none when nothing was lost.
    static std::optional<std::string> AfterSetup(const StorageReport& storage, const ProfileSetupReport& setup);
    // No player could be set up because the backend cannot be reached: none when the device lost
    // nothing (the plain no-connection line then stands).
    static std::optional<std::string> Unreachable(const StorageReport& storage, const ProfileSetupReport& setup);
    // No player could be set up and the backend could not give one back: what was lost, then the
    // offer of a fresh start. `serverText` replaces the second half when the backend's record
    // itself was what could not be read.
    static std::string StartOver(const StorageReport& storage, const ProfileSetupReport& setup,
                                 const std::string& serverText = "");
    // The settings file or key was lost and the device remembers no account: what was lost, then
    // the offer of a fresh start (in place of the new-player question).
    static std::string NothingLeft(const StorageReport& storage);

private:
    // What was lost on this device, most telling first; none when nothing was.
    static std::optional<std::string> Loss(const StorageReport& storage, const ProfileSetupReport& setup);
};

}  // namespace delvyn
