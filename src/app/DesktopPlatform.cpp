#include "app/DesktopPlatform.h"

#include <chrono>

#include "platform/desktop/SystemClock.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/MemorySecureStore.h"
#include "platform/headless/RecordingWebOpener.h"
#include "platform/headless/ScriptedHttp.h"
#include "platform/headless/SeededRandom.h"

namespace delvyn {

std::optional<Platform> MakeDesktopPlatform(const AppOptions& options, std::string& /*error*/) {
    Platform platform;
    platform.clock = std::make_unique<SystemClock>();
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    platform.random = std::make_unique<SeededRandom>(options.seed.value_or(static_cast<uint64_t>(now)));
    platform.settings = std::make_unique<MemoryKeyValueStore>();
    platform.secure = std::make_unique<MemorySecureStore>();
    platform.http = std::make_unique<ScriptedHttp>();
    platform.web = std::make_unique<RecordingWebOpener>();
    return platform;
}

}  // namespace delvyn
