#pragma once
// A rewarded-video ad service as the game uses it: a key, initialisation, per-placement loading,
// readiness and showing, and the rewarded events. A real mediation SDK plugs in behind this; the
// build ships a local stand-in (devservices) and tests script it (headless).
#include <functional>
#include <string>

namespace delvyn {

enum class RewardedAdEvent { Loaded, LoadFailed, Displayed, DisplayFailed, Clicked, Hidden, RewardReceived };

class RewardedAds {
public:
    virtual ~RewardedAds() = default;
    using EventHandler = std::function<void(RewardedAdEvent event, const std::string& adUnitId)>;

    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void Initialize(std::function<void()> onInitialized) = 0;
    virtual void SetEventHandler(EventHandler handler) = 0;
    virtual void Load(const std::string& adUnitId) = 0;
    virtual bool IsReady(const std::string& adUnitId) const = 0;
    virtual void Show(const std::string& adUnitId) = 0;
};

}  // namespace delvyn
