#pragma once
// What an endless attempt was when it ended: the lap and phase it reached (both counted from 1),
// the score and tickets it took home and how it ended (fled, or felled by an enemy or a trap).
// Told once by the attempt's events as it ends; whoever keeps a record of attempts copies it.
#include <string>

namespace delvyn {

struct EndlessEnding {
    bool fled = false;
    int lap = 1;
    int phase = 1;
    int score = 0;
    int tickets = 0;
    bool byTrap = false;
    std::string defeatedBy;  // the enemy that felled the player; empty when fled or by a trap
};

}  // namespace delvyn
