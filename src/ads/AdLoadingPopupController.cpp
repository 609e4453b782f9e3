/*
 * Builds a hidden popup once and reopens it for waits on a rewarded ad. A wait starts only while
 * the popup is closed: Open resets the count and shows it, a coroutine then loads, sleeps and
 * checks in turn, and Finish closes it and calls show or giveUp. The popup's visibility thus
 * doubles as the flag that a wait is running.
 */
#include "ads/AdLoadingPopupController.h"

#include <cmath>
#include <string>

#include "platform/World.h"
#include "shell/ShellDrawOrder.h"
#include "ui/PopupStack.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr Color DIM{0.0f, 0.0f, 0.0f, 0.7f};
constexpr Vec2 PANEL_SIZE{860.0f, 560.0f};
constexpr Vec2 LINE_SIZE{760.0f, 80.0f};
}  // namespace

AdLoadingPopupController::AdLoadingPopupController(Scene& scene, PopupStack& stack) : popups(stack) {
    container = &UiKit::Screen(scene.Root(), "adLoadingPopup");
    container->SetSorting(ShellDrawOrder::POPUP_LAYER, 0);
    container->SetActive(false);
    Node& background = container->AddChild("background");
    background.SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    background.AddImage().tint = DIM;
    Node& panel = UiKit::Panel(*container, "panel", PANEL_SIZE, UiPalette::Panel());
    UiKit::Label(panel, "titleText", TITLE, LINE_SIZE, 64.0f).SetPosition(0, -170);
    panel.FindChild("titleText")->GetText()->SetColor(UiPalette::Gold());
    UiKit::Label(panel, "messageText", MESSAGE, {LINE_SIZE.x, 200.0f}, 40.0f).SetPosition(0, -10);
    triesText = &UiKit::Label(panel, "triesText", "", LINE_SIZE, 36.0f);
    triesText->SetPosition(0, 170);
    triesText->GetText()->SetColor(UiPalette::TextDim());
}

AdLoadingPopupController& AdLoadingPopupController::Instance() { return delvyn::Instance<AdLoadingPopupController>(); }

void AdLoadingPopupController::ShowPopupForRewardedAd(AdWait wait) {
    // A request made during a wait is dropped whole: none of its callbacks is called.
    if (IsOpen()) return;
    Open(DAILY_REWARD_TRIES);
    StartSequence(DailyRewardWait(std::move(wait)));
}

void AdLoadingPopupController::ShowPopupForQuestSwapAd(AdWait wait) {
    if (IsOpen()) return;
    // Asked for now because QuestSwapWait sleeps before its first check.
    wait.load();
    Open(QUEST_SWAP_TRIES);
    StartSequence(QuestSwapWait(std::move(wait)));
}

void AdLoadingPopupController::Open(int triesAllowed) {
    tries = 0;
    maxTries = triesAllowed;
    ShowTries();
    container->SetActive(true);
    // Nothing below is tapped while the player waits, and the back key waits too.
    popups.Push(*container, [] {});
}

void AdLoadingPopupController::Close() {
    container->SetActive(false);
    popups.Pop(*container);
}

void AdLoadingPopupController::ShowTries() {
    triesText->GetText()->SetText(tries == 0 ? std::string()
                                             : "TRY " + std::to_string(tries) + " OF " + std::to_string(maxTries));
}

void AdLoadingPopupController::Finish(const AdWait& wait) {
    // Asked once more here, so an ad that arrived during the last delay is still shown.
    const bool ready = wait.isReady();
    // Closed first, so that the ad or the message comes up over the game rather than over the wait.
    Close();
    if (ready) wait.show();
    else wait.giveUp();
}

// Takes the wait by value so that the coroutine keeps the callbacks while suspended. An ad that is
// ready at the start is shown without a try; one that becomes ready 5 seconds in is noticed at 6,
// after the delays of 2 and 4 seconds.
Sequence AdLoadingPopupController::DailyRewardWait(AdWait wait) {
    while (!wait.isReady() && tries < maxTries) {
        wait.load();
        ++tries;
        ShowTries();
        co_await WaitRealtime(std::ldexp(1.0f, tries));  // 2, 4, 8, 16, 32 seconds
    }
    Finish(wait);
}

// A try takes 0.5 seconds if the ad is ready at its first check, otherwise 1 second. An ad that
// becomes ready after 1.2 seconds is noticed at 1.5, in the second try.
Sequence AdLoadingPopupController::QuestSwapWait(AdWait wait) {
    do {
        co_await WaitRealtime(QUEST_SWAP_STEP_SECONDS);
        if (!wait.isReady()) {
            wait.load();
            co_await WaitRealtime(QUEST_SWAP_STEP_SECONDS);
        }
        ++tries;
        ShowTries();
    } while (!wait.isReady() && tries < maxTries);
    Finish(wait);
}

}  // namespace delvyn
