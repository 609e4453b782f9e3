#pragma once
// A pile of cards to dare one by one: its decks are played first deck first, each shuffled.
#include <cstddef>
#include <vector>

#include "endless/EndlessDeck.h"
#include "endless/EndlessPhase.h"

namespace delvyn {

struct EndlessCombatPhase : EndlessPhase {
    std::vector<EndlessDeck> decks;

    EndlessCombatPhase() { phaseType = PhaseType::Combat; }

    std::size_t CardCount() const {
        std::size_t count = 0;
        for (const EndlessDeck& deck : decks) count += deck.cards.size();
        return count;
    }
};

}  // namespace delvyn
