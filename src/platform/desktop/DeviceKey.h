#pragma once
// The 32-byte secret that seals the encrypted store. Created on first run from the system's
// random source and kept in "device.key" in the data folder, readable by the owner only. A phone
// build keeps it in the platform keystore instead. Wiped from memory when destroyed.
#include <array>
#include <cstddef>
#include <filesystem>
#include <memory>

#include "platform/Clock.h"

namespace delvyn {

class DeviceKey {
public:
    static constexpr size_t SIZE = 32;
    static constexpr const char* FILE_NAME = "device.key";

    ~DeviceKey();
    DeviceKey(const DeviceKey&) = delete;
    DeviceKey& operator=(const DeviceKey&) = delete;

    // Reads the folder's key, creating it when there is none. A key file with permissions wider
    // than owner-only is tightened and logged; one that is not ours, not a plain file or not 32
    // bytes long is refused (an unreadable one is moved aside and replaced). Nullptr when no key
    // can be had; the reason is logged.
    static std::unique_ptr<DeviceKey> LoadOrCreate(const std::filesystem::path& folder, const Clock& clock);
    // A fresh random key kept nowhere.
    static std::unique_ptr<DeviceKey> Generate();

    const unsigned char* Bytes() const { return bytes.data(); }

private:
    DeviceKey();
    static std::unique_ptr<DeviceKey> Load(const std::filesystem::path& file, bool& missing, bool& invalid);
    static bool Create(const std::filesystem::path& folder, const std::filesystem::path& file);

    std::array<unsigned char, SIZE> bytes{};
};

}  // namespace delvyn
