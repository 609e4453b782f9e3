#pragma once
// How the bot plays: it flips on while its health is above a share of the maximum, replays a
// completed deck (while as healthy) a number of times, and sells or leaves what it found; it may
// first put on a find that is stronger than the worn piece with its upgrades. In a boss's zone it
// may drink its strength and healing potions rather than flee.

namespace delvyn {

struct RunBotPolicy {
    int healthThreshold = 40;  // percent
    int replays = 0;
    bool sellLoot = true;
    bool equipBetter = false;    // wear a stronger weapon or armour found, sell the rest
    bool drinkAtBosses = false;  // in a boss's zone, drink Endurance and Berserker before fleeing
};

}  // namespace delvyn
