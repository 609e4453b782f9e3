#pragma once
// One quest's row on the quest board: its description, progress against the goal, the reward
// with its icon, the swap (remove) button and, once the goal is reached, the claim button.
// Owned by the board (QuestMenuController), which reuses a row until a claim or a swap slides it
// away and a new row takes its place.
//
//   questEntry<N>
//     incompleteImage / completeImage
//     descriptionText
//     progressText            "3/5"
//     rewardCoinIcon / rewardGemIcon / rewardPotionIcon   (exactly one shown)
//     rewardAmountText
//     claimImage
//     claimButton/label
//     removeButton/label
#include <functional>
#include <string>

#include "content/Quest.h"

namespace delvyn {

class Node;

class QuestEntryController {
public:
    static constexpr float WIDTH = 960.0f;
    static constexpr float HEIGHT = 250.0f;

    QuestEntryController(Node& parent, const std::string& name);
    ~QuestEntryController() = default;

    void SetupEntry(const Quest& q, int progress, std::function<void()> onClaimClicked,
                    std::function<void()> onRemoveClicked);

    Node& Root() const { return *root; }
    bool ClaimShown() const;
    const std::string& Description() const;
    const std::string& ProgressText() const;
    const std::string& RewardText() const;

private:
    Node* root;
    Node* incompleteImage;
    Node* completeImage;
    Node* descriptionText;
    Node* progressText;
    Node* coinIcon;
    Node* gemIcon;
    Node* potionIcon;
    Node* rewardAmountText;
    Node* claimImage;
    Node* claimButton;
    Node* removeButton;
};

}  // namespace delvyn
