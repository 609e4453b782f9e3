#include "app/HeadlessPlatform.h"

#include <charconv>
#include <chrono>

#include "app/DeviceStorage.h"
#include "app/GameApp.h"
#include "online/WaitingHttp.h"
#include "platform/headless/ManualClock.h"

namespace delvyn {

namespace {

void ResumeClock(ManualClock& clock, const KeyValueStore& settings) {
    const std::string stored = settings.GetString(GameApp::MANUAL_CLOCK_SETTING);
    long long milliseconds = 0;
    auto [end, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), milliseconds);
    if (stored.empty() || ec != std::errc() || end != stored.data() + stored.size()) return;
    const DateTime resumed{std::chrono::milliseconds(milliseconds)};
    if (resumed > clock.UtcNow()) clock.SetUtc(resumed);
}

}  // namespace

std::optional<Platform> MakeHeadlessPlatform(const AppOptions& options, std::string& error) {
    // Time is manual (the console fast-forwards it) and rolls are seeded; storage is the real one,
    // so a headless session plays exactly like the game.
    Platform platform = MakeMemoryPlatform(options.seed.value_or(1));
    if (!DeviceStorage::Open(platform, options.dataDir, error)) return std::nullopt;
    // The network: without --backend the memory platform's scripted client stays, and the embedded
    // backend answers it in-process, in step with the manual clock. With --backend, real HTTP that
    // lets each frame wait a little for answers in flight, since they come in real time.
    auto* manual = dynamic_cast<ManualClock*>(platform.clock.get());
    if (!options.backend.empty()) {
        platform.http = std::make_unique<WaitingHttp>();
        // That backend stamps records with the real date; a device clock years behind it would lose
        // every sync to the backend's copy. The manual clock starts at the real date instead.
        if (manual)
            manual->SetUtc(std::chrono::time_point_cast<std::chrono::milliseconds>(std::chrono::system_clock::now()));
    } else if (manual) {
        // A later launch resumes where the last one stopped: saved records never get older stamps
        // than the ones already on the device and in the embedded backend.
        ResumeClock(*manual, *platform.settings);
    }
    return platform;
}

}  // namespace delvyn
