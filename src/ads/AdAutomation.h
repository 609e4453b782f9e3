#pragma once
// The rewarded ads on the automation console. "state" reports under "ads": whether each
// placement holds a loaded ad and has a reward waiting for it, the placement on screen, the
// waiting popup and its tries, and the rewards paid. "requestAd" asks for an ad as the quest board
// would ({"cmd":"requestAd","placement":"dailyReward"} or "questSwap"), with a reward that only
// says on the log that it was paid, for checking the ads before the board that receives them.
// The ad on screen is then driven by tapping its buttons by path.
#include <nlohmann/json.hpp>

namespace delvyn {

class AdLoadingPopupController;
class AutomationConsole;
class GlobalAdController;

struct AdAutomation {
    static void Register(AutomationConsole& console, GlobalAdController& ads, AdLoadingPopupController& waiting);
    static nlohmann::json State(const GlobalAdController& ads, const AdLoadingPopupController& waiting);
};

}  // namespace delvyn
