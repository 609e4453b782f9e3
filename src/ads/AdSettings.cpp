/*
 * Fills the ad settings from build-time macros and checks their shape: length and alphabet only,
 * so a well-formed key that the SDK does not know still passes.
 */
#include "ads/AdSettings.h"

#include <algorithm>

namespace delvyn {

namespace {
constexpr size_t SDK_KEY_LENGTH = 86;
constexpr size_t AD_UNIT_LENGTH = 16;

bool IsKeyCharacter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
}
bool IsLowerHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }

bool IsAdUnit(const std::string& unit) {
    return unit.size() == AD_UNIT_LENGTH && std::all_of(unit.begin(), unit.end(), IsLowerHex);
}
}  // namespace

AdSettings AdSettings::Built() {
    return AdSettings{DELVYN_AD_SDK_KEY, DELVYN_AD_UNIT_DAILY_REWARD, DELVYN_AD_UNIT_QUEST_SWAP, {}};
}

// The checks stop at the first failure, so two bad values report only the earlier one; an empty
// value fails on its length.
std::string AdSettings::Problem() const {
    if (sdkKey.size() != SDK_KEY_LENGTH || !std::all_of(sdkKey.begin(), sdkKey.end(), IsKeyCharacter)) {
        return "the SDK key is not 86 letters, digits, '-' or '_'";
    }
    if (!IsAdUnit(dailyRewardAdUnit))
        return "the daily-reward ad unit \"" + dailyRewardAdUnit + "\" is not 16 lower-case hexadecimal characters";
    if (!IsAdUnit(questSwapAdUnit))
        return "the quest-swap ad unit \"" + questSwapAdUnit + "\" is not 16 lower-case hexadecimal characters";
    // GlobalAdController tells placements apart by ad unit alone, so equal units would credit
    // quest-swap events to the daily reward.
    if (dailyRewardAdUnit == questSwapAdUnit) return "both placements use the ad unit " + questSwapAdUnit;
    return {};
}

}  // namespace delvyn
