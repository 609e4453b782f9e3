#include "app/HeadlessPlatform.h"

#include "platform/headless/HeadlessRenderer.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/SeededRandom.h"

namespace delvyn {

std::optional<Platform> MakeHeadlessPlatform(const AppOptions& options, std::string& /*error*/) {
    Platform platform = MakeMemoryPlatform(options.seed.value_or(1));
    return platform;
}

}  // namespace delvyn
