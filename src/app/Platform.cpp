#include "app/Platform.h"

#include "platform/headless/HeadlessRenderer.h"
#include "platform/headless/ManualClock.h"
#include "platform/headless/MemoryAccountKeyring.h"
#include "platform/headless/MemoryKeyValueStore.h"
#include "platform/headless/MemorySecureStore.h"
#include "platform/headless/RecordingWebOpener.h"
#include "platform/headless/ScriptedHttp.h"
#include "platform/headless/SeededRandom.h"

namespace delvyn {

Platform MakeMemoryPlatform(uint64_t seed) {
    Platform platform;
    auto clock = std::make_unique<ManualClock>();
    // Taken before the move empties `clock`. The lambda keeps this pointer, so whoever replaces
    // `platform.clock` must replace `advanceClock` too.
    ManualClock* manual = clock.get();
    platform.clock = std::move(clock);
    platform.advanceClock = [manual](double seconds) { manual->Advance(seconds); };
    platform.random = std::make_unique<SeededRandom>(seed);
    platform.settings = std::make_unique<MemoryKeyValueStore>();
    platform.secure = std::make_unique<MemorySecureStore>();
    platform.keyring = std::make_unique<MemoryAccountKeyring>();
    platform.http = std::make_unique<ScriptedHttp>();
    platform.web = std::make_unique<RecordingWebOpener>();
    platform.renderer = std::make_unique<HeadlessRenderer>();
    return platform;
}

}  // namespace delvyn
