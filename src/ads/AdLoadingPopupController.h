#pragma once
// The waiting popup shown while a rewarded ad the player asked for is not ready yet. It keeps
// asking for the ad for a bounded time, then shows the ad or gives up, and closes. The daily
// reward waits between tries for 2, 4, 8, 16 and 32 seconds (62 at most); the quest swap checks
// every half second or second, ten times (about 10 seconds). What "ready", "load", "show" and
// "give up" mean is the asking placement's (GlobalAdController supplies them). The back key does
// not close it: the wait is short and ends by itself. A World service, built by AddAdServices.
//
//   adLoadingPopup            (full screen, hidden until a wait starts)
//     background              (dims the game)
//     panel
//       titleText             "LOADING AD"
//       messageText
//       triesText             "TRY 2 OF 5"
#include <functional>

#include "platform/Scene.h"

namespace delvyn {

class PopupStack;

class AdLoadingPopupController : public SequenceOwner {
public:
    static constexpr int DAILY_REWARD_TRIES = 5;
    static constexpr int QUEST_SWAP_TRIES = 10;
    static constexpr float QUEST_SWAP_STEP_SECONDS = 0.5f;
    static constexpr const char* TITLE = "LOADING AD";
    static constexpr const char* MESSAGE = "Your reward is on its way.\nThis only takes a moment.";

    // What one wait works with.
    struct AdWait {
        std::function<bool()> isReady;
        std::function<void()> load;  // asks for both placements again
        std::function<void()> show;
        std::function<void()> giveUp;
    };

    AdLoadingPopupController(Scene& scene, PopupStack& popups);
    static AdLoadingPopupController& Instance();

    // Opens the popup and runs the daily reward's wait. Ignored while a wait runs.
    void ShowPopupForRewardedAd(AdWait wait);
    // Asks for the ads, opens the popup and runs the quest swap's wait. Ignored while a wait runs.
    void ShowPopupForQuestSwapAd(AdWait wait);

    bool IsOpen() const { return container->ActiveSelf(); }
    // Tries made by the running (or last) wait.
    int Tries() const { return tries; }
    int MaxTries() const { return maxTries; }
    Node& Container() const { return *container; }

private:
    void Open(int triesAllowed);
    void Close();
    void ShowTries();
    void Finish(const AdWait& wait);
    Sequence DailyRewardWait(AdWait wait);
    Sequence QuestSwapWait(AdWait wait);

    PopupStack& popups;
    Node* container = nullptr;
    Node* triesText = nullptr;
    int tries = 0;
    int maxTries = 0;
};

}  // namespace delvyn
