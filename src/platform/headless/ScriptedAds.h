#pragma once
// Rewarded ads for tests: readiness per placement is set by hand, every call is recorded, and
// the test fires the SDK's events itself.
#include <map>
#include <string>
#include <vector>

#include "platform/Ads.h"

namespace delvyn {

class ScriptedAds : public RewardedAds {
public:
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void Initialize(std::function<void()> onInitialized) override;
    void SetEventHandler(EventHandler h) override { handler = std::move(h); }
    void Load(const std::string& adUnitId) override { loads.push_back(adUnitId); }
    bool IsReady(const std::string& adUnitId) const override;
    void Show(const std::string& adUnitId) override { shows.push_back(adUnitId); }

    void SetReady(const std::string& adUnitId, bool ready) { readiness[adUnitId] = ready; }
    // Delivers one of the SDK's events to the registered handler.
    void Fire(RewardedAdEvent event, const std::string& adUnitId);

    std::string sdkKey;
    bool initialized = false;
    std::vector<std::string> loads;
    std::vector<std::string> shows;

private:
    std::map<std::string, bool> readiness;
    EventHandler handler;
};

}  // namespace delvyn
