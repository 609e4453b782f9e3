#pragma once
// The chest side of an endless card: the blue coins it holds at this lap. Owned by its card
// object (EndlessCardController).
#include <memory>

#include "endless/EndlessChestCard.h"

namespace delvyn {

class Node;

class EndlessCardChestController {
public:
    explicit EndlessCardChestController(Node& cardNode) : node(&cardNode) {}

    std::shared_ptr<const EndlessChestCard> card;
    int coins = 0;

    void Setup(std::shared_ptr<const EndlessChestCard> chestCard, const EndlessLap& lap);

private:
    Node* node;
};

}  // namespace delvyn
