#pragma once
// Rarity of loot and trinkets: picks the frame and the name colour.
// Stored as its integer value in the content document.

namespace delvyn {

enum class Rarity {
    Common = 0,
    Rare = 1,
    Superior = 2,
    Legendary = 3,
    Mythic = 4,
};

}  // namespace delvyn
