#pragma once
// The seven potions; one potion record per type is expected.
// Stored as its integer value in the content document.

namespace delvyn {

enum class PotionType {
    Berserker = 0,
    Endurance = 1,
    Barrier = 2,
    Clairvoyance = 3,
    Swiftness = 4,
    Recovery = 5,
    Fortune = 6,
};

}  // namespace delvyn
