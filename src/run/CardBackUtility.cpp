/*
 * Holds the card-back collection and answers lookups against it and the player's profile. The
 * constructor insists on a back 0, and every lookup by id relies on that as its fallback. The
 * collection does not change after construction, so returned references stay good as long as this
 * object lives.
 */
#include "run/CardBackUtility.h"

#include <algorithm>
#include <stdexcept>

#include "platform/World.h"
#include "profile/PlayerController.h"
#include "run/CardBackCatalogue.h"

namespace delvyn {

CardBackUtility::CardBackUtility(const PlayerController& p) : CardBackUtility(p, CardBackCatalogue::BuiltIn()) {}

CardBackUtility::CardBackUtility(const PlayerController& p, std::vector<CardBackSO> backs)
    : players(p), cardBacks(std::move(backs)) {
    // Checks the member, since the parameter has already been moved from. GetScriptableByID calls
    // itself with id 0 when a search fails, so a collection without back 0 would make it recurse
    // without end.
    const bool hasDefault = std::any_of(cardBacks.begin(), cardBacks.end(), [](const CardBackSO& b) {
        return b.cardBackID == CardBackCatalogue::DEFAULT_CARD_BACK;
    });
    if (!hasDefault) throw std::invalid_argument("the card-back collection has no back 0, the one everyone starts with");
}

CardBackUtility& CardBackUtility::Instance() { return delvyn::Instance<CardBackUtility>(); }

// A linear search in which the first match wins if two records share an id. An unknown id costs
// one more search, for back 0.
const CardBackSO& CardBackUtility::GetScriptableByID(int id) const {
    auto found = std::find_if(cardBacks.begin(), cardBacks.end(),
                              [id](const CardBackSO& b) { return b.cardBackID == id; });
    if (found != cardBacks.end()) return *found;
    return GetScriptableByID(CardBackCatalogue::DEFAULT_CARD_BACK);
}

const CardBackSO& CardBackUtility::GetCurrentEquippedCardBack() const {
    const Player* player = players.PeekPlayer();
    // With no player loaded the default back is worn, so callers always get a usable record.
    return GetScriptableByID(player ? player->CardBackID : CardBackCatalogue::DEFAULT_CARD_BACK);
}

bool CardBackUtility::DoesPlayerOwnCardBackByID(int id) const {
    const std::vector<int> owned = players.GetOwnedCardBacks();
    return std::find(owned.begin(), owned.end(), id) != owned.end();
}

Color CardBackUtility::GetRarityTextColorByRarity(CardBackRarity rarity) {
    auto rgb = [](int r, int g, int b) { return Color{r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; };
    switch (rarity) {
        case CardBackRarity::Common: return rgb(255, 255, 255);
        case CardBackRarity::Rare: return rgb(0, 201, 66);
        case CardBackRarity::Superior: return rgb(0, 210, 255);
        case CardBackRarity::Legendary: return rgb(255, 255, 0);
    }
    return rgb(255, 255, 255);
}

}  // namespace delvyn
