#pragma once
// The campfire side of an endless card: the healing it offers at this lap. Owned by its card
// object (EndlessCardController).
#include <memory>

#include "endless/EndlessRestCard.h"

namespace delvyn {

class Node;

class EndlessCardRestController {
public:
    explicit EndlessCardRestController(Node& cardNode) : node(&cardNode) {}

    std::shared_ptr<const EndlessRestCard> card;
    int healAmount = 0;

    void Setup(std::shared_ptr<const EndlessRestCard> restCard, const EndlessLap& lap);

private:
    Node* node;
};

}  // namespace delvyn
