#pragma once
// A shop checkpoint: what it may offer for blue coins, and the tickets the player is given on
// leaving it (more on later laps).
#include <memory>
#include <vector>

#include "endless/EndlessLap.h"
#include "endless/EndlessLoot.h"
#include "endless/EndlessPhase.h"

namespace delvyn {

struct EndlessShopPhase : EndlessPhase {
    std::vector<std::shared_ptr<const EndlessLoot>> shopLoot;
    int tickets = 0;

    EndlessShopPhase() { phaseType = PhaseType::Shop; }

    int GetTickets(const EndlessLap& lap) const { return tickets + lap.GetTicketMod(); }
};

}  // namespace delvyn
