/*
 * Connects the rewarded ads to the automation console as a state provider and a command. The
 * provider reads the ad controller and the waiting popup afresh when called; the command turns a
 * JSON request into a placement, asks the controller for that ad and replies with ok or an error
 * text.
 */
#include "ads/AdAutomation.h"

#include <optional>
#include <string>

#include "ads/AdLoadingPopupController.h"
#include "ads/GlobalAdController.h"
#include "common/DebugLog.h"
#include "platform/AutomationConsole.h"

namespace delvyn {

namespace {
using nlohmann::json;

json PlacementState(const GlobalAdController& ads, AdPlacement placement) {
    const bool ready = placement == AdPlacement::DailyReward ? ads.IsDailyRewardReady() : ads.IsQuestSwapReady();
    return json{{"loaded", ready}, {"rewardWaiting", ads.IsArmed(placement)}};
}

// Returns nothing when the placement is missing, not a string or unknown; RequestAd answers all
// three with the same error.
std::optional<AdPlacement> ParsePlacement(const json& request) {
    // The contains check comes first because [] on a const json object must not be given a missing
    // key.
    if (!request.contains("placement") || !request["placement"].is_string()) return std::nullopt;
    const std::string name = request["placement"].get<std::string>();
    // Compared with PlacementName, the same spelling that State reports under "showing".
    for (AdPlacement placement : {AdPlacement::DailyReward, AdPlacement::QuestSwap}) {
        if (name == GlobalAdController::PlacementName(placement)) return placement;
    }
    return std::nullopt;
}

json RequestAd(GlobalAdController& ads, const json& request) {
    const std::optional<AdPlacement> placement = ParsePlacement(request);
    if (!placement)
        return json{{"ok", false}, {"error", "\"requestAd\" needs a \"placement\": \"dailyReward\" or \"questSwap\"."}};
    const std::string name = GlobalAdController::PlacementName(*placement);
    // The name is captured by value because the reward may be called after this function has
    // returned.
    auto reward = [name] { AddToLog("AD REWARD PAID: " + name); };
    const bool accepted = *placement == AdPlacement::DailyReward ? ads.ShowDailyQuestAd(reward)
                                                                 : ads.ShowQuestSwapAd(reward);
    if (!accepted) return json{{"ok", false}, {"error", "Another ad is on screen or being waited for."}};
    // Means that the request was accepted, not that the reward was paid.
    return json{{"ok", true}};
}
}  // namespace

void AdAutomation::Register(AutomationConsole& console, GlobalAdController& ads, AdLoadingPopupController& waiting) {
    // The lambdas keep references, so ads and waiting must live as long as the console can call
    // them.
    console.AddStateProvider("ads", [&ads, &waiting] { return State(ads, waiting); });
    console.AddCommand("requestAd", [&ads](const json& request) { return RequestAd(ads, request); });
}

json AdAutomation::State(const GlobalAdController& ads, const AdLoadingPopupController& waiting) {
    const std::optional<AdPlacement> showing = ads.Showing();
    return json{{"started", ads.IsStarted()},
                {"dailyReward", PlacementState(ads, AdPlacement::DailyReward)},
                {"questSwap", PlacementState(ads, AdPlacement::QuestSwap)},
                {"showing", showing ? json(GlobalAdController::PlacementName(*showing)) : json(nullptr)},
                {"waitingPopupOpen", waiting.IsOpen()},
                {"tries", waiting.Tries()},
                {"maxTries", waiting.MaxTries()},
                {"rewardsPaid", ads.RewardsPaid()}};
}

}  // namespace delvyn
