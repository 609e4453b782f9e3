#pragma once
// The quest board's top row: today's reward for watching an advertisement (coins, gems, a potion
// or tickets) with how many are left today, or, once the day's eight are collected, word to come
// back tomorrow. Owned by the board (QuestMenuController), which slides it away when its reward
// is paid and a fresh row in.
//
//   dailyEntry
//     adIcon
//     titleText
//     availableState
//       rewardHolder0..3      (coins, gems, potion, tickets: exactly one shown)
//       potionGlow
//       countText
//       leftText
//       watchButton/label
//     noneLeftState
//       noneLeftText
#include <array>
#include <functional>
#include <string>

#include "profile/DailyLoginController.h"

namespace delvyn {

class Node;

class DailyRewardEntryController {
public:
    static constexpr float WIDTH = 960.0f;
    static constexpr float HEIGHT = 250.0f;

    explicit DailyRewardEntryController(Node& parent);
    ~DailyRewardEntryController() = default;

    // Shows the reward on offer (or none left) and binds the watch button to `onTapped`.
    void SetupDailyEntryController(std::function<void()> onTapped, DailyLoginController& dailies);

    Node& Root() const { return *root; }
    bool Available() const;
    int ShownHolder() const { return shownHolder; }
    const std::string& CountText() const;
    const std::string& LeftText() const;

private:
    Node* root;
    Node* availableState;
    Node* noneLeftState;
    std::array<Node*, 4> rewardHolders{};
    Node* potionGlow;
    Node* countText;
    Node* leftText;
    Node* watchButton;
    int shownHolder = -1;
};

}  // namespace delvyn
