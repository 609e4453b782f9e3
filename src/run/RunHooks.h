#pragma once
// The run's calls into the card backs, which do not exist yet. The card-back feature fills these
// hooks when it is wired up; an empty hook does nothing (and says so once), so a run plays on its
// own (tests, the simulator). A World service.
#include <functional>

#include "run/CardBackType.h"

namespace delvyn {

struct RunHooks {
    static RunHooks& Instance();

    // Card backs.
    std::function<CardBackType(int cardBackID)> cardBackType;
    std::function<void(int cardBackID)> addCardBackToPlayer;

    // Calls that skip empty hooks.
    CardBackType CardBackTypeOf(int cardBackID) const;
};

}  // namespace delvyn
