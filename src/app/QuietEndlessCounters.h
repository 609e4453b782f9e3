#pragma once
// Endless counters that show nothing: the game's endless top bar is not part of this build yet, so
// the attempt counts its coins, tickets and score on the endless player alone (the console reads
// them there). Replaced by the endless top bar when it is built into the game.
#include "endless/EndlessCounters.h"

namespace delvyn {

class QuietEndlessCounters final : public EndlessCounters {
public:
    void ResetTopBar() override {}
    void CountCoins(int, int) override {}
    void ShowTickets(int) override {}
    void CountScore(int) override {}
    void UpdateDullGlow(int, int) override {}
    void ExplodeStart(int) override {}
    void TurnOff() override {}
};

}  // namespace delvyn
