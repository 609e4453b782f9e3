#pragma once
// How the bot plays: it flips on while its health is above a share of the maximum, replays a
// completed deck (while as healthy) a number of times, and sells or leaves what it found.

namespace delvyn {

struct RunBotPolicy {
    int healthThreshold = 40;  // percent
    int replays = 0;
    bool sellLoot = true;
};

}  // namespace delvyn
