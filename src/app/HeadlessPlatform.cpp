#include "app/HeadlessPlatform.h"

#include "app/DeviceStorage.h"
#include "online/WaitingHttp.h"

namespace delvyn {

std::optional<Platform> MakeHeadlessPlatform(const AppOptions& options, std::string& error) {
    // Time is manual (the console fast-forwards it) and rolls are seeded; storage is the real one,
    // so a headless session plays exactly like the game.
    Platform platform = MakeMemoryPlatform(options.seed.value_or(1));
    if (!DeviceStorage::Open(platform, options.dataDir, error)) return std::nullopt;
    // The network: without --backend the memory platform's scripted client stays, and the embedded
    // backend answers it in-process, in step with the manual clock. With --backend, real HTTP that
    // lets each frame wait a little for answers in flight, since they come in real time.
    if (!options.backend.empty()) platform.http = std::make_unique<WaitingHttp>();
    return platform;
}

}  // namespace delvyn
