/*
 * Keeps readiness per placement and runs callbacks synchronously, inside the caller's own call.
 */
#include "platform/headless/ScriptedAds.h"

namespace delvyn {

void ScriptedAds::Initialize(std::function<void()> onInitialized) {
    initialized = true;
    if (onInitialized) onInitialized();
}

bool ScriptedAds::IsReady(const std::string& adUnitId) const {
    // Uses find, so asking about an unset placement adds no entry.
    auto it = readiness.find(adUnitId);
    return it != readiness.end() && it->second;
}

void ScriptedAds::Fire(RewardedAdEvent event, const std::string& adUnitId) {
    if (handler) handler(event, adUnitId);
}

}  // namespace delvyn
