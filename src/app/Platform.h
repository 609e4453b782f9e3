#pragma once
// The platform services one game runs on, chosen by main(): headless (manual clock, in-memory or
// file stores) or desktop (system clock, SQLite and libsodium stores, libcurl).
#include <functional>
#include <memory>

#include "platform/AccountKeyring.h"
#include "platform/Ads.h"
#include "platform/Clock.h"
#include "platform/Engine.h"
#include "platform/Http.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/StorageReport.h"
#include "platform/Web.h"

namespace delvyn {

struct Platform {
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Random> random;
    std::unique_ptr<KeyValueStore> settings;
    std::unique_ptr<SecureStore> secure;
    std::unique_ptr<AccountKeyring> keyring;
    // What opening the stores found lost (nothing, for in-memory stores).
    StorageReport storage;
    std::unique_ptr<HttpClient> http;
    std::unique_ptr<WebOpener> web;
    std::unique_ptr<Renderer> renderer;
    // A rewarded-ad service of the platform's own (a test's scripted one); none: the game builds
    // its local stand-in in the scene.
    std::unique_ptr<RewardedAds> ads;
    // Set when the clock is manual: moves it forward (fast-forward, automation, tests).
    std::function<void(double seconds)> advanceClock;
};

// A fully in-memory headless platform with a manual clock, for tests and the simulator.
Platform MakeMemoryPlatform(uint64_t seed);

}  // namespace delvyn
