#pragma once
// What opening the device's storage found lost, for start-up to tell the player in plain words.
// Filled by the platform set-up once per launch; read by the login.
namespace delvyn {

struct StorageReport {
    // The settings file was damaged (moved aside) or missing on a device that had one, and a
    // fresh one was started: the settings and everything sealed in it are gone.
    bool settingsReplaced = false;
    // The device key was damaged, replaced or missing: the sealed values on the device are still
    // there but none of them opens any more.
    bool deviceKeyReplaced = false;

    bool AnythingLost() const { return settingsReplaced || deviceKeyReplaced; }
};

}  // namespace delvyn
