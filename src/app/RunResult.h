#pragma once
// What one run played by the bot brought home.
#include "run/RunOutcome.h"

namespace delvyn {

struct RunResult {
    RunOutcome outcome = RunOutcome::Stuck;
    int coins = 0;         // banked from chests (after boosts); 0 on death
    int soldCoins = 0;     // from selling the found gear
    int equipped = 0;      // found pieces put on
    int experience = 0;    // banked; 0 on death
    int cardsCleared = 0;  // cards played to their end, over every pass
    int passes = 0;        // completed passes of the deck
    double gameSeconds = 0.0;
};

}  // namespace delvyn
