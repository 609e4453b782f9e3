#pragma once
// The built-in card-back collection and what the player has of it: every back in catalogue order,
// a back by id (back 0 for an id no back has), the worn one, whether one is owned, and the
// colour of each rarity's names. One per world, built with the run's services; it reads the player
// through the player service it is given.
#include <vector>

#include "platform/scene/Color.h"
#include "run/CardBackSO.h"

namespace delvyn {

class PlayerController;

class CardBackUtility {
public:
    // The built-in catalogue.
    explicit CardBackUtility(const PlayerController& players);
    CardBackUtility(const PlayerController& players, std::vector<CardBackSO> cardBacks);

    static CardBackUtility& Instance();

    const std::vector<CardBackSO>& GetAllCardBacks() const { return cardBacks; }
    int GetCardBackCount() const { return static_cast<int>(cardBacks.size()); }
    const CardBackSO& GetScriptableByID(int id) const;
    const CardBackSO& GetCurrentEquippedCardBack() const;
    bool DoesPlayerOwnCardBackByID(int id) const;
    static Color GetRarityTextColorByRarity(CardBackRarity rarity);

private:
    const PlayerController& players;
    std::vector<CardBackSO> cardBacks;
};

}  // namespace delvyn
