#pragma once
// How rare a card back is; the shop has one button and one list per rarity, in this order.
#include <array>
#include <string_view>

namespace delvyn {

enum class CardBackRarity {
    Common = 0,
    Rare = 1,
    Superior = 2,
    Legendary = 3,
};

inline constexpr std::array<CardBackRarity, 4> ALL_CARD_BACK_RARITIES = {CardBackRarity::Common, CardBackRarity::Rare,
                                                                         CardBackRarity::Superior,
                                                                         CardBackRarity::Legendary};

constexpr std::string_view CardBackRarityName(CardBackRarity rarity) {
    switch (rarity) {
        case CardBackRarity::Common: return "Common";
        case CardBackRarity::Rare: return "Rare";
        case CardBackRarity::Superior: return "Superior";
        case CardBackRarity::Legendary: return "Legendary";
    }
    return "Common";
}

}  // namespace delvyn
