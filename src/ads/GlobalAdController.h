#pragma once
// The game's rewarded ads: it starts the ad service, keeps an ad loaded for each of the two
// placements (the quest board's daily reward and its quest swap), shows one when the player asks
// and hands the reward on 0.1 second after the service says it was earned, so that the ad's own
// screen is gone before the board animates. An ad that is not ready yet is waited for by the
// waiting popup (AdLoadingPopupController); one that never comes ends with the message popup's
// "FAILED TO LOAD AD" line and grants nothing.
//
// A reward is paid only through the service's reward event, once per request: the request arms
// its placement with the caller's reward, the first reward event for that placement pays it and
// disarms it. So closing an ad early pays nothing, a repeated reward event pays nothing, and a
// request while an ad is on screen or being waited for is turned down. A World service, built by
// AddAdServices; the service it talks to belongs to the platform.
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "ads/AdSettings.h"
#include "platform/Ads.h"
#include "platform/Sequence.h"

namespace delvyn {

class AdLoadingPopupController;

enum class AdPlacement { DailyReward, QuestSwap };

class GlobalAdController : public SequenceOwner {
public:
    static constexpr float REWARD_DELAY_SECONDS = 0.1f;
    static constexpr const char* FAILED_TO_LOAD_TEXT = "FAILED TO LOAD AD, PLEASE EMAIL SUPPORT AT ";

    using Reward = std::function<void()>;
    using MessagePopup = std::function<void(const std::string& text)>;

    GlobalAdController(RewardedAds& sdk, AdSettings settings, AdLoadingPopupController& waiting, MessagePopup showMessage);
    ~GlobalAdController() override;
    static GlobalAdController& Instance();

    // Sets the key, initialises the service, listens to its events and loads both placements.
    void Start();

    // The player asks for the daily reward's ad (the board's ad row) or for a quest swap by ad
    // (the swap popup's watch button); `onReward` runs once if the ad is watched through. False
    // when the request is turned down (another ad is on screen or being waited for).
    bool ShowDailyQuestAd(Reward onReward);
    bool ShowQuestSwapAd(Reward onReward);
    bool IsDailyRewardReady() const { return sdk.IsReady(settings.dailyRewardAdUnit); }
    bool IsQuestSwapReady() const { return sdk.IsReady(settings.questSwapAdUnit); }
    // Asks the service for both placements, the daily reward first.
    void LoadDailyQuestAd();

    // What the console reports.
    bool IsStarted() const { return started; }
    std::optional<AdPlacement> Showing() const { return showing; }
    bool IsArmed(AdPlacement placement) const { return static_cast<bool>(armed[Index(placement)]); }
    int RewardsPaid() const { return rewardsPaid; }
    bool IsBusy() const;
    const AdSettings& Settings() const { return settings; }
    static const char* PlacementName(AdPlacement placement);

private:
    static size_t Index(AdPlacement placement) { return static_cast<size_t>(placement); }
    bool Request(AdPlacement placement, Reward onReward);
    void ShowNow(AdPlacement placement);
    void GiveUp(AdPlacement placement);
    void OnEvent(RewardedAdEvent event, const std::string& adUnitId);
    void OnReward(AdPlacement placement);
    Sequence PayAfterDelay(Reward reward);
    std::optional<AdPlacement> PlacementOf(const std::string& adUnitId) const;
    const std::string& UnitOf(AdPlacement placement) const;
    bool IsReady(AdPlacement placement) const { return sdk.IsReady(UnitOf(placement)); }

    RewardedAds& sdk;
    AdSettings settings;
    AdLoadingPopupController& waiting;
    MessagePopup showMessage;
    std::array<Reward, 2> armed;
    std::optional<AdPlacement> showing;
    int rewardsPaid = 0;
    bool started = false;
};

}  // namespace delvyn
