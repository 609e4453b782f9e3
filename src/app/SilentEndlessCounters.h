#pragma once
// Top-bar counters for an endless attempt that nobody watches: the endless sandbox's, where there
// is no top bar to count on and the numbers are read from the endless player instead.
#include "endless/EndlessCounters.h"

namespace delvyn {

class SilentEndlessCounters final : public EndlessCounters {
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
