#pragma once
// Where the player service posts the saved record for synchronisation. The backend client
// implements it; tests record what was sent.
#include <functional>

#include "profile/Player.h"

namespace delvyn {

class ProfileSender {
public:
    // The backend's own copy and whether it must replace the device's.
    using SyncAnswer = std::function<void(const Player& backendPlayer, bool forceUpdate)>;

    virtual ~ProfileSender() = default;
    // Posts the record; onAnswer runs on the main thread once a readable answer arrives, and not at
    // all when the request is refused or fails (the next send carries the latest copy anyway).
    virtual void SendPlayer(const Player& player, SyncAnswer onAnswer) = 0;
};

}  // namespace delvyn
