/*
 * Builds the desktop game's platform piece by piece, stopping with no platform when the device
 * stores cannot be opened.
 */
#include "app/DesktopPlatform.h"

#include <chrono>

#include "app/DeviceStorage.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/SystemClock.h"
#include "platform/headless/SeededRandom.h"

namespace delvyn {

std::optional<Platform> MakeDesktopPlatform(const AppOptions& options, std::string& error) {
    Platform platform;
    platform.clock = std::make_unique<SystemClock>();
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    platform.random = std::make_unique<SeededRandom>(options.seed.value_or(static_cast<uint64_t>(now)));
    // Opened after the clock is set, because DeviceStorage::Open dereferences platform.clock; on
    // failure it has already written the reason into error.
    if (!DeviceStorage::Open(platform, options.dataDir, error)) return std::nullopt;
    platform.http = std::make_unique<CurlHttp>();
    // The front end supplies the web opener and the renderer.
    return platform;
}

}  // namespace delvyn
