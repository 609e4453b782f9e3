#pragma once
// The behaviour on a card back's display object: what kind of back it is and the nodes whose draw
// order it lifts above the neighbouring cards (so a back's effects are not hidden under them). A
// plain back does nothing when its card shows or hides; the animated and particle kinds override
// that. Created and owned by the CardBackController that dresses a card.
#include <vector>

#include "platform/scene/Behaviour.h"
#include "run/CardBackType.h"

namespace delvyn {

class GenericCardBackController : public Behaviour {
public:
    static constexpr int SORTING_LAYER = 10;

    explicit GenericCardBackController(CardBackType type = CardBackType::Basic) : cardBackType(type) {}

    std::vector<Node*> sortingLayers;
    CardBackType cardBackType;

    virtual void OnCardShow() {}
    virtual void OnCardHide() {}
    virtual void TurnOffSorting();
    virtual void TurnOnSorting();
};

}  // namespace delvyn
