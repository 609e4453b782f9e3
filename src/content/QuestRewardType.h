#pragma once
// What a claimed quest pays.
// Stored as its integer value in the content document.

namespace delvyn {

enum class QuestRewardType {
    Coins = 0,
    Gems = 1,
    Potions = 2,
};

}  // namespace delvyn
