#include "app/HeadlessPlatform.h"

#include "app/DeviceStorage.h"
#include "platform/desktop/CurlHttp.h"

namespace delvyn {

std::optional<Platform> MakeHeadlessPlatform(const AppOptions& options, std::string& error) {
    // Time is manual (the console fast-forwards it) and rolls are seeded; storage and the network
    // are the real ones, so a headless session plays exactly like the game.
    Platform platform = MakeMemoryPlatform(options.seed.value_or(1));
    if (!DeviceStorage::Open(platform, options.dataDir, error)) return std::nullopt;
    platform.http = std::make_unique<CurlHttp>();
    return platform;
}

}  // namespace delvyn
