#pragma once
// How the bot plays: it flips on while its health is above a share of the maximum, replays a
// completed deck (while as healthy) a number of times, and sells or leaves what it found; it may
// first put on a find that is stronger than the worn piece with its upgrades.

namespace delvyn {

struct RunBotPolicy {
    int healthThreshold = 40;  // percent
    int replays = 0;
    bool sellLoot = true;
    bool equipBetter = false;  // wear a stronger weapon or armour found, sell the rest
};

}  // namespace delvyn
