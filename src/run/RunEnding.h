#pragma once
// What a campaign run was when it ended: its zone, how far it got (cards cleared over every pass,
// passes completed), what it banked and how it ended (the enemy's name when the player fell).
// Told once by the run's events as the run ends; whoever keeps a record of runs copies it.
#include <string>

#include "run/RunOutcome.h"

namespace delvyn {

struct RunEnding {
    int zoneID = 0;
    RunOutcome outcome = RunOutcome::Fled;
    int cardsCleared = 0;
    int passes = 0;
    int coins = 0;
    int experience = 0;
    std::string defeatedBy;  // the enemy that felled the player; empty otherwise
};

}  // namespace delvyn
