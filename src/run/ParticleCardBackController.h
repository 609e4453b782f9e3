#pragma once
// A card back with particles: its particle objects are switched on while the card shows its back
// and off again when it hides (which clears their particles).
#include <vector>

#include "run/GenericCardBackController.h"

namespace delvyn {

class ParticleCardBackController : public GenericCardBackController {
public:
    ParticleCardBackController() : GenericCardBackController(CardBackType::Particle) {}

    std::vector<Node*> particleObjects;

    void OnCardShow() override;
    void OnCardHide() override;
    bool IsShowing() const;
};

}  // namespace delvyn
