/*
 * Builds one row of the board from UI nodes and fills it from a quest. The constructor creates and
 * places the parts with empty texts; SetupEntry then writes the texts, sets the tap handlers and
 * picks which of the overlapping parts show. SetupEntry has to run before the row is of use, and
 * may run again on the same row with another quest. The row keeps no quest of its own: the read
 * methods return what the nodes hold.
 */
#include "town/QuestEntryController.h"

#include "common/RichTextColor.h"
#include "platform/Scene.h"
#include "profile/PotionController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr const char* COMPLETE_PICTURE = "quest_complete";
constexpr const char* INCOMPLETE_PICTURE = "quest_incomplete";
constexpr Color GOAL_REACHED{0.16f, 0.36f, 0.20f, 1.0f};

std::string PotionPicture(PotionType type) { return std::string("potion_") + PotionController::SpriteKey(type); }
}  // namespace

QuestEntryController::QuestEntryController(Node& parent, const std::string& name) {
    root = &UiKit::Panel(parent, name, {WIDTH, HEIGHT}, UiPalette::Panel());

    // Both state pictures sit on the same spot, and SetupEntry shows one of them.
    incompleteImage = &UiKit::Icon(*root, "incompleteImage", INCOMPLETE_PICTURE, {140, 140});
    incompleteImage->SetPosition(-395, 0);
    completeImage = &UiKit::Icon(*root, "completeImage", COMPLETE_PICTURE, {140, 140});
    completeImage->SetPosition(-395, 0);

    descriptionText = &UiKit::Label(*root, "descriptionText", "", {520, 110}, 40, TextAlign::Left);
    descriptionText->SetPosition(-50, -45);
    progressText = &UiKit::Label(*root, "progressText", "", {520, 60}, 38, TextAlign::Left);
    progressText->SetPosition(-50, 60);
    progressText->GetText()->SetColor(UiPalette::Gold());

    coinIcon = &UiKit::Icon(*root, "rewardCoinIcon", "icon_coin", {80, 80});
    gemIcon = &UiKit::Icon(*root, "rewardGemIcon", "icon_gem", {80, 80});
    // The Recovery picture only fills the place until SetupEntry puts in the potion that the quest
    // really pays.
    potionIcon = &UiKit::Icon(*root, "rewardPotionIcon", PotionPicture(PotionType::Recovery), {80, 80});
    for (Node* icon : {coinIcon, gemIcon, potionIcon}) icon->SetPosition(235, -45);
    rewardAmountText = &UiKit::Label(*root, "rewardAmountText", "", {170, 60}, 40);
    rewardAmountText->SetPosition(235, 50);

    removeButton = &UiKit::Button(*root, "removeButton", "SWAP", {130, 70}, {}, UiPalette::ButtonMuted());
    removeButton->SetPosition(395, -65);
    // Slightly larger than the button placed on the same centre: 160 by 100 against 146 by 86
    // leaves a rim of 7 on each side.
    claimImage = &UiKit::Panel(*root, "claimImage", {160, 100}, UiPalette::Good());
    claimImage->SetPosition(395, 55);
    claimButton = &UiKit::Button(*root, "claimButton", "CLAIM", {146, 86}, {});
    claimButton->SetPosition(395, 55);
}

// Each call replaces both tap handlers, so a reused row does not keep the callbacks of its former
// quest. The claim handler captures this, so the row must outlive its button's taps.
void QuestEntryController::SetupEntry(const Quest& q, int progress, std::function<void()> onClaimClicked,
                                      std::function<void()> onRemoveClicked) {
    // The claim button goes at once: a second tap before the row slides away claims nothing.
    claimButton->GetButton()->onTap = [this, onClaim = std::move(onClaimClicked)] {
        claimButton->SetActive(false);
        if (onClaim) onClaim();
    };
    removeButton->GetButton()->onTap = std::move(onRemoveClicked);

    descriptionText->GetText()->SetText(q.Description);
    progressText->GetText()->SetText(std::to_string(progress) + "/" + std::to_string(q.Goal));

    // Set for all three icons on each call, since a reused row may still show the icon of another
    // reward type.
    coinIcon->SetActive(q.RewardType == QuestRewardType::Coins);
    gemIcon->SetActive(q.RewardType == QuestRewardType::Gems);
    potionIcon->SetActive(q.RewardType == QuestRewardType::Potions);
    if (q.RewardType == QuestRewardType::Potions) potionIcon->GetImage()->sprite = PotionPicture(q.RewardPotionType);
    const std::string amount = std::to_string(q.Amount);
    switch (q.RewardType) {
        case QuestRewardType::Coins: rewardAmountText->GetText()->SetText(Colorize(amount, COIN_COLOR)); break;
        case QuestRewardType::Gems: rewardAmountText->GetText()->SetText(Colorize(amount, GEM_COLOR)); break;
        case QuestRewardType::Potions: rewardAmountText->GetText()->SetText("x" + amount); break;
    }

    // Progress may run past the goal, so 6/5 counts as done and is shown as it stands. The one
    // flag drives both pictures, the claim button with its backing and the row's tint, which keeps
    // them in step.
    const bool done = progress >= q.Goal;
    incompleteImage->SetActive(!done);
    completeImage->SetActive(done);
    claimImage->SetActive(done);
    claimButton->SetActive(done);
    root->GetImage()->tint = done ? GOAL_REACHED : UiPalette::Panel();
}

bool QuestEntryController::ClaimShown() const { return claimButton->ActiveSelf(); }
const std::string& QuestEntryController::Description() const { return descriptionText->GetText()->Text(); }
const std::string& QuestEntryController::ProgressText() const { return progressText->GetText()->Text(); }
const std::string& QuestEntryController::RewardText() const { return rewardAmountText->GetText()->Text(); }

}  // namespace delvyn
