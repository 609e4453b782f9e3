/*
 * Takes a reward callback for one of two placements, gets an ad shown and pays the reward once the
 * SDK reports it earned. A request shows a ready ad at once or hands the waiting popup callbacks
 * to check, reload, show or give up. The SDK's events come back through OnEvent, which maps the ad
 * unit to its placement, pays or disarms, and loads again. The armed callbacks and the placement
 * being shown are the shared state, and Start must run first, because it installs the event
 * handler.
 */
#include "ads/GlobalAdController.h"

#include <utility>

#include "ads/AdLoadingPopupController.h"
#include "common/DebugLog.h"
#include "platform/World.h"

namespace delvyn {

GlobalAdController::GlobalAdController(RewardedAds& service, AdSettings values, AdLoadingPopupController& popup,
                                       MessagePopup message)
    : sdk(service), settings(std::move(values)), waiting(popup), showMessage(std::move(message)) {}

GlobalAdController::~GlobalAdController() {
    // The service outlives the world; it must not call into a controller that is gone.
    if (started) sdk.SetEventHandler({});
}

GlobalAdController& GlobalAdController::Instance() { return delvyn::Instance<GlobalAdController>(); }

void GlobalAdController::Start() {
    if (started) return;
    // A bad setting is only logged; the start goes on with it.
    if (const std::string problem = settings.Problem(); !problem.empty()) AddToLog("AD SETTINGS: " + problem);
    started = true;
    sdk.SetSdkKey(settings.sdkKey);
    sdk.Initialize([] {});
    // Installed before the first load, so that events of those loads find a handler.
    sdk.SetEventHandler([this](RewardedAdEvent event, const std::string& adUnitId) { OnEvent(event, adUnitId); });
    LoadDailyQuestAd();
}

bool GlobalAdController::ShowDailyQuestAd(Reward onReward) {
    return Request(AdPlacement::DailyReward, std::move(onReward));
}

bool GlobalAdController::ShowQuestSwapAd(Reward onReward) { return Request(AdPlacement::QuestSwap, std::move(onReward)); }

void GlobalAdController::LoadDailyQuestAd() {
    // Both units are loaded, whichever placement asked.
    sdk.Load(settings.dailyRewardAdUnit);
    sdk.Load(settings.questSwapAdUnit);
}

bool GlobalAdController::IsBusy() const { return showing.has_value() || waiting.IsOpen(); }

const char* GlobalAdController::PlacementName(AdPlacement placement) {
    return placement == AdPlacement::DailyReward ? "dailyReward" : "questSwap";
}

bool GlobalAdController::Request(AdPlacement placement, Reward onReward) {
    if (IsBusy()) {
        AddToLog(std::string("AD REQUEST TURNED DOWN WHILE ANOTHER IS UNDER WAY: ") + PlacementName(placement));
        return false;
    }
    // Armed only after the busy check, so a refused request cannot replace the callback of the one
    // under way.
    armed[Index(placement)] = std::move(onReward);
    if (IsReady(placement)) {
        ShowNow(placement);
        return true;
    }
    AdLoadingPopupController::AdWait wait{[this, placement] { return IsReady(placement); }, [this] { LoadDailyQuestAd(); },
                                          [this, placement] { ShowNow(placement); },
                                          [this, placement] { GiveUp(placement); }};
    if (placement == AdPlacement::DailyReward) waiting.ShowPopupForRewardedAd(std::move(wait));
    else waiting.ShowPopupForQuestSwapAd(std::move(wait));
    return true;
}

void GlobalAdController::ShowNow(AdPlacement placement) {
    // Marked before the SDK call: if a failure were reported from inside Show, the reset in
    // OnEvent would otherwise be overwritten and IsBusy would stay true.
    showing = placement;
    sdk.Show(UnitOf(placement));
}

void GlobalAdController::GiveUp(AdPlacement placement) {
    // Disarmed so that a late reward event pays nothing after the player was told of the failure.
    armed[Index(placement)] = nullptr;
    if (showMessage) showMessage(FAILED_TO_LOAD_TEXT + settings.supportEmail);
}

void GlobalAdController::OnEvent(RewardedAdEvent event, const std::string& adUnitId) {
    const std::optional<AdPlacement> placement = PlacementOf(adUnitId);
    if (!placement) return;
    switch (event) {
        case RewardedAdEvent::RewardReceived: OnReward(*placement); break;
        case RewardedAdEvent::DisplayFailed:
            // Nothing was watched: no reward can follow.
            armed[Index(*placement)] = nullptr;
            [[fallthrough]];
        case RewardedAdEvent::Hidden:
            // Hidden keeps the callback armed, so a reward reported after the ad closes is still
            // paid.
            if (showing == placement) showing.reset();
            LoadDailyQuestAd();
            break;
        case RewardedAdEvent::Loaded:
        case RewardedAdEvent::LoadFailed:
        case RewardedAdEvent::Displayed:
        case RewardedAdEvent::Clicked: break;
    }
}

void GlobalAdController::OnReward(AdPlacement placement) {
    // Taking the callback out empties the slot, so a second reward event for the same request is
    // logged and ignored.
    Reward reward = std::exchange(armed[Index(placement)], nullptr);
    if (!reward) {
        AddToLog(std::string("AD REWARD WITHOUT A REQUEST IGNORED: ") + PlacementName(placement));
        return;
    }
    StartSequence(PayAfterDelay(std::move(reward)));
}

// The callback is taken by value so that it lives in the coroutine across the delay, after
// OnReward has returned.
Sequence GlobalAdController::PayAfterDelay(Reward reward) {
    co_await WaitRealtime(REWARD_DELAY_SECONDS);
    ++rewardsPaid;
    reward();
}

std::optional<AdPlacement> GlobalAdController::PlacementOf(const std::string& adUnitId) const {
    if (adUnitId == settings.dailyRewardAdUnit) return AdPlacement::DailyReward;
    if (adUnitId == settings.questSwapAdUnit) return AdPlacement::QuestSwap;
    return std::nullopt;
}

const std::string& GlobalAdController::UnitOf(AdPlacement placement) const {
    return placement == AdPlacement::DailyReward ? settings.dailyRewardAdUnit : settings.questSwapAdUnit;
}

}  // namespace delvyn
