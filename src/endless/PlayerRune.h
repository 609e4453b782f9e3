#pragma once
// One rune the player owns during an endless attempt: the record of its owned level and where it
// stands. The runebook owns it; the fight and the pages read it.
#include <memory>

#include "endless/PlayerRuneState.h"
#include "endless/Rune.h"

namespace delvyn {

struct PlayerRune {
    std::shared_ptr<const Rune> CurrentRune;
    PlayerRuneState CurrentState = PlayerRuneState::Ready;
    int CurrentChargeTime = 0;  // cards still to flip before it is ready (while charging)
    int RemainingTurns = 0;     // uses left (while active)
};

}  // namespace delvyn
