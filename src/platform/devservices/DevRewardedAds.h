#pragma once
// The rewarded-ad service's local stand-in, for the desktop and headless games (there is no ad
// network here): its "advertisement" is a full-screen page for this game itself, drawn in the
// scene above everything else, with a countdown and a button that skips it early (no reward) or,
// once the countdown has run out and the reward was earned, closes it. It loads an ad for any unit
// after a second, and fires the same events a mediation SDK would, each on the frame after the
// cause. Two device settings steer it: how long the ad plays ("DEV_AD_SECONDS", 5 by default) and
// whether every load fails ("DEV_AD_FAILS_TO_LOAD" = 1), so that the waiting popup's bounded
// retry can be seen. The world owns it; it needs the world's engine running to move on.
//
//   rewardedAd                (full screen, hidden until shown; takes every tap)
//     backdrop
//     countdownText           "REWARD IN 5" / "REWARD EARNED"
//     closeButton/label       "SKIP" while counting down, then "CLOSE"
//     panel
//       artwork
//       titleText             the game's name
//       copyText
//       playButton/label      "PLAY FREE" (reports a click)
#include <set>
#include <string>

#include "platform/Ads.h"
#include "platform/Scene.h"
#include "platform/Settings.h"

namespace delvyn {

class DevRewardedAds : public RewardedAds, public SequenceOwner {
public:
    static constexpr const char* SHOW_SECONDS_SETTING = "DEV_AD_SECONDS";
    static constexpr const char* FAILS_TO_LOAD_SETTING = "DEV_AD_FAILS_TO_LOAD";
    static constexpr float DEFAULT_SHOW_SECONDS = 5.0f;
    static constexpr float LOAD_SECONDS = 1.0f;
    // Above every screen, popup and tutorial of the game: an ad covers the whole app.
    static constexpr int AD_LAYER = 850;
    static constexpr const char* GAME_NAME = "DELVYN";
    static constexpr const char* COPY_TEXT = "Flip the cards. Delve the depths.\nEvery card could be treasure or a trap.";

    DevRewardedAds(Scene& scene, const KeyValueStore& settings);
    DevRewardedAds(const DevRewardedAds&) = delete;
    DevRewardedAds& operator=(const DevRewardedAds&) = delete;

    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void Initialize(std::function<void()> onInitialized) override;
    void SetEventHandler(EventHandler h) override { handler = std::move(h); }
    void Load(const std::string& adUnitId) override;
    bool IsReady(const std::string& adUnitId) const override { return loaded.count(adUnitId) > 0; }
    void Show(const std::string& adUnitId) override;

    // The back key while the ad is on screen: the same as its close button (skipping before the
    // end earns nothing).
    void Back() { Close(); }

    bool IsShowing() const { return root->ActiveSelf(); }
    // The unit whose ad is on screen (empty when none).
    const std::string& ShowingUnit() const { return onScreen; }
    bool RewardEarned() const { return rewarded; }
    int SecondsLeft() const { return secondsLeft; }
    Node& Root() const { return *root; }

private:
    void Build(Node& parent);
    void Deliver(RewardedAdEvent event, const std::string& adUnitId);
    void Close();
    void SetCountdown(int seconds);
    float ShowSeconds() const;
    Sequence DeliverNextFrame(RewardedAdEvent event, std::string adUnitId);
    Sequence LoadAfterDelay(std::string adUnitId);
    Sequence Countdown(int showing, float seconds);

    const KeyValueStore& settings;
    EventHandler handler;
    std::string sdkKey;
    std::set<std::string> loading;
    std::set<std::string> loaded;
    std::string onScreen;
    int showCount = 0;  // tells a countdown of an ad already closed that it is over
    int secondsLeft = 0;
    bool rewarded = false;

    Node* root = nullptr;
    Node* countdownText = nullptr;
    Node* closeLabel = nullptr;
};

}  // namespace delvyn
