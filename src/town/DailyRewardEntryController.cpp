/*
 * Builds the quest board's top row once and refills it for each offer. The constructor lays out
 * two faces on the same panel, one with a reward and a watch button and one with a closing
 * message; SetupDailyEntryController hides both, then shows the one that fits the number of
 * rewards left. A tap runs the action handed to setup, so nothing is paid out here. CountText and
 * LeftText read the labels as they stand: once the rewards run out they keep the previous offer's
 * words, so check Available first.
 */
#include "town/DailyRewardEntryController.h"

#include "common/RichTextColor.h"
#include "platform/Scene.h"
#include "profile/PotionController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr Color AD_ROW{0.16f, 0.24f, 0.30f, 1.0f};

// Coins and gems give a bare number in their own colour. Potions, tickets and a type outside the
// enum leave the switch for the plain form, so 3 tickets read "x3".
std::string Amount(const DailyReward& reward) {
    const std::string count = std::to_string(reward.count);
    switch (static_cast<DailyRewardType>(reward.rewardType)) {
        case DailyRewardType::Coins: return Colorize(count, COIN_COLOR);
        case DailyRewardType::Gems: return Colorize(count, GEM_COLOR);
        case DailyRewardType::Potions:
        case DailyRewardType::Tickets: break;
    }
    return "x" + count;
}
}  // namespace

DailyRewardEntryController::DailyRewardEntryController(Node& parent) {
    root = &UiKit::Panel(parent, "dailyEntry", {WIDTH, HEIGHT}, AD_ROW);
    UiKit::Icon(*root, "adIcon", "daily_ad", {140, 140}).SetPosition(-395, 0);
    Node& title = UiKit::Label(*root, "titleText", "DAILY REWARD", {520, 70}, 44, TextAlign::Left);
    title.SetPosition(-50, -60);
    title.GetText()->SetColor(UiPalette::Gold());

    availableState = &root->AddChild("availableState");
    availableState->SetSize(WIDTH, HEIGHT);
    // The order must match the numeric values of DailyRewardType, because setup compares a
    // holder's index with the reward's type. The potion picture is a first filling that setup
    // replaces.
    const char* pictures[] = {"icon_coin", "icon_gem", "potion_berserker", "icon_ticket"};
    potionGlow = &UiKit::Icon(*availableState, "potionGlow", UiKit::CIRCLE, {120, 120});
    potionGlow->GetImage()->tint = Color{1.0f, 0.45f, 0.35f, 0.35f};
    potionGlow->SetPosition(205, -45);
    for (std::size_t type = 0; type < rewardHolders.size(); ++type) {
        rewardHolders[type] = &UiKit::Icon(*availableState, "rewardHolder" + std::to_string(type), pictures[type],
                                           {90, 90});
        rewardHolders[type]->SetPosition(205, -45);
    }
    countText = &UiKit::Label(*availableState, "countText", "", {170, 60}, 40);
    countText->SetPosition(205, 50);
    leftText = &UiKit::Label(*availableState, "leftText", "", {520, 60}, 36, TextAlign::Left);
    leftText->SetPosition(-50, 40);
    watchButton = &UiKit::Button(*availableState, "watchButton", "WATCH", {190, 100}, {});
    watchButton->SetPosition(375, 0);

    noneLeftState = &root->AddChild("noneLeftState");
    noneLeftState->SetSize(WIDTH, HEIGHT);
    Node& noneLeft = UiKit::Label(*noneLeftState, "noneLeftText", "All of today's rewards are yours.\nCome back tomorrow!",
                                  {600, 120}, 36, TextAlign::Left);
    noneLeft.SetPosition(10, 40);
}

void DailyRewardEntryController::SetupDailyEntryController(std::function<void()> onTapped, DailyLoginController& dailies) {
    availableState->SetActive(false);
    noneLeftState->SetActive(false);
    watchButton->GetButton()->onTap = std::move(onTapped);
    // Cleared before the early return, so ShownHolder gives -1 when nothing is left to collect.
    shownHolder = -1;
    if (dailies.AdRewardsLeftToday() == 0) {
        noneLeftState->SetActive(true);
        return;
    }
    const DailyReward reward = dailies.GetCurrentDailyReward();
    for (std::size_t type = 0; type < rewardHolders.size(); ++type) {
        rewardHolders[type]->SetActive(static_cast<int>(type) == reward.rewardType);
    }
    // The type arrives as a plain number, so it is checked against the four holders: 1 is recorded
    // as 1, while 4 matches no holder in the loop above and is recorded as -1.
    shownHolder = reward.rewardType >= 0 && reward.rewardType < static_cast<int>(rewardHolders.size()) ? reward.rewardType
                                                                                                       : -1;
    const bool potion = reward.rewardType == static_cast<int>(DailyRewardType::Potions);
    potionGlow->SetActive(potion);
    if (potion) {
        // Index 2 is the potion holder. Its sprite is set anew for each potion offer, since the
        // kind of potion can differ from the last one.
        rewardHolders[2]->GetImage()->sprite = std::string("potion_") +
                                               PotionController::SpriteKey(static_cast<PotionType>(reward.potionType));
    }
    countText->GetText()->SetText(Amount(reward));
    const int left = dailies.AdRewardsLeftToday();
    leftText->GetText()->SetText("Watch an ad: " + std::to_string(left) + " left today");
    availableState->SetActive(true);
}

bool DailyRewardEntryController::Available() const { return availableState->ActiveSelf(); }
const std::string& DailyRewardEntryController::CountText() const { return countText->GetText()->Text(); }
const std::string& DailyRewardEntryController::LeftText() const { return leftText->GetText()->Text(); }

}  // namespace delvyn
