#pragma once
// The card backs Delvyn ships with, authored here: forty designs across the four rarities, plain,
// animated and with particles. Back 0 is everyone's first, 1 the second starter, 38 the reward for
// defeating every golden enemy (never for sale) and 39 the anniversary gift. Compiled in because a
// back's look (its motion and particles) is code as much as data.
#include <vector>

#include "run/CardBackSO.h"

namespace delvyn {

namespace CardBackCatalogue {
inline constexpr int DEFAULT_CARD_BACK = 0;
inline constexpr int SECOND_STARTER = 1;
inline constexpr int ALL_GOLDEN_CARD_BACK = 38;
inline constexpr int ANNIVERSARY_CARD_BACK = 39;

std::vector<CardBackSO> BuiltIn();
// The particles a particle back of this look throws over itself.
ParticleSettings ParticlesFor(CardBackLook look);
}  // namespace CardBackCatalogue

}  // namespace delvyn
