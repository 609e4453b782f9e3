#pragma once
// The rewarded ads' deployment values: the mediation SDK's key and the ad unit of each of the two
// placements come from the build (cmake/AdSettings.cmake), the support e-mail address the failure
// message names from the online settings. Nothing in it is secret.
#include <string>

namespace delvyn {

struct AdSettings {
    std::string sdkKey;
    std::string dailyRewardAdUnit;
    std::string questSwapAdUnit;
    std::string supportEmail;

    // The values this build was configured with, and no support address yet.
    static AdSettings Built();
    // Empty when the values are well formed; otherwise a sentence naming the first bad one.
    std::string Problem() const;
};

}  // namespace delvyn
