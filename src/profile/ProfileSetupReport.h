#pragma once
// What the player service found on the device at the last set-up and which copy it took, so that
// start-up can tell the player in one sentence when something was lost. Kept by PlayerController.
namespace delvyn {

struct ProfileSetupReport {
    enum class DeviceCopy {
        Current,   // the latest save read
        Previous,  // the latest save was damaged; the one before it read
        Damaged,   // a save is there but neither generation reads
        None,      // the device holds no save
    };

    DeviceCopy deviceCopy = DeviceCopy::None;
    // The backend's record became the current player.
    bool tookBackend = false;
};

}  // namespace delvyn
