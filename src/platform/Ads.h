#pragma once
// A rewarded-video ad service as the game uses it: a key, initialisation, per-placement loading,
// readiness and showing, and the rewarded events, all delivered on the game's thread. A phone
// build puts its mediation SDK behind this; the desktop and headless games ship a local stand-in
// that advertises the game itself (devservices/DevRewardedAds), and unit tests script it
// (headless/ScriptedAds). ads/GlobalAdController is the one user.
#include <functional>
#include <string>

namespace delvyn {

// The events an ad unit reports. RewardReceived comes only when the ad was watched through; it
// may arrive before or after Hidden (the player closing the ad).
enum class RewardedAdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, RewardReceived };

class RewardedAds {
public:
    virtual ~RewardedAds() = default;
    using EventHandler = std::function<void(RewardedAdEvent event, const std::string& adUnitId)>;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void SetEventHandler(EventHandler handler) = 0;
    // Asks for an ad for the unit; Loaded or LoadFailed follows. Loading a unit that is loading
    // or loaded already changes nothing.
    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    // Shows the unit's loaded ad (which is used up); DisplayFailed when none is loaded.
    virtual void Show(const std::string& adUnitId) = 0;
};

}  // namespace delvyn
