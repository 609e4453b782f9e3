#include "town/QuestRewardsMenuController.h"

#include "audio/SoundCues.h"
#include "platform/Tween.h"
#include "platform/World.h"
#include "shell/ShellDrawOrder.h"
#include "platform/EmptyHook.h"
#include "town/DailyRewardContentController.h"
#include "town/QuestMenuController.h"
#include "ui/PopupStack.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
// Below the screen's bottom edge: where the sheet waits while closed.
constexpr float HIDDEN_Y = Scene::CANVAS_HEIGHT;
// Open: between the top bar's experience strip and the bottom bar.
constexpr float SHOWN_Y = 60.0f;
}  // namespace

QuestRewardsMenuController::QuestRewardsMenuController(Node& parent, PopupStack& stack, SoundCues& cues,
                                                       TweenRunner& tweenRunner)
    : popups(stack), sounds(cues), tweens(tweenRunner) {
    root = &UiKit::Screen(parent, "questRewardsMenu");
    // Over the town, under the shell's bars (the counters stay in view) and the dialogs.
    root->SetSorting(ShellDrawOrder::SHELL_LAYER - 2, 0);
    Node& shade = UiKit::Screen(*root, "shade");
    shade.AddImage(UiKit::RECT).tint = Color{0.0f, 0.0f, 0.0f, 0.55f};
    shade.AddButton({});  // the town behind takes no taps
    sheet = &UiKit::Panel(*root, "sheet", {1040, 1500}, UiPalette::Parchment());
    sheet->SetPosition(0, SHOWN_Y);
    closeButton = &UiKit::Button(
        *sheet, "closeButton", "CLOSE", {220, 90}, [this] { SlideDown(); }, UiPalette::ButtonMuted());
    closeButton->SetPosition(380, -680);
    root->SetActive(false);
}

QuestRewardsMenuController& QuestRewardsMenuController::Instance() {
    return delvyn::Instance<QuestRewardsMenuController>();
}

void QuestRewardsMenuController::OpenQuestMenu() {
    if (!questMenu) return;
    showingDailies = false;
    if (dailiesMenu) dailiesMenu->Root().SetActive(false);
    questMenu->Root().SetActive(true);
    questMenu->SetupQuestMenu();
    SlideUp();
}

void QuestRewardsMenuController::OpenDailiesMenu() {
    if (!dailiesMenu) {
        ReportEmptyHook("QuestRewardsMenuController::dailiesMenu");
        return;
    }
    showingDailies = true;
    if (questMenu) questMenu->Root().SetActive(false);
    dailiesMenu->Root().SetActive(true);
    dailiesMenu->Setup();
    // Scrolled at once too, so that a sheet already up shows today straight away.
    dailiesMenu->MoveToCurrentDay();
    SlideUp();
}

void QuestRewardsMenuController::StartFixingRewardMenu() {
    if (showingDailies && dailiesMenu) dailiesMenu->MoveToCurrentDay();
}

void QuestRewardsMenuController::SlideUp() {
    if (open) return;
    open = true;
    root->SetActive(true);
    root->SetAsLastSibling();
    popups.Push(*root, [this] { SlideDown(); });
    sounds.Play("Paper_Slide_Down");
    tweens.KillTweensOf(*sheet);
    sheet->SetPosition(0, HIDDEN_Y);
    tweens.MoveY(*sheet, SHOWN_Y, SLIDE_SECONDS).SetEase(Ease::OutQuad).OnComplete([this] { StartFixingRewardMenu(); });
}

void QuestRewardsMenuController::SlideDown() {
    if (!open) return;
    open = false;
    popups.Pop(*root);
    sounds.Play("Paper_Slide_Up");
    tweens.KillTweensOf(*sheet);
    tweens.MoveY(*sheet, HIDDEN_Y, SLIDE_SECONDS).SetEase(Ease::InQuad).OnComplete([this] {
        if (!open) root->SetActive(false);
    });
}

}  // namespace delvyn
