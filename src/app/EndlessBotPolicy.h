#pragma once
// How the endless bot plays: it dares the next card while its health is above a share of the
// maximum and flees otherwise; in a shop it buys a stronger weapon, then a stronger armour, then
// runes while the blue coins last; it activates every ready rune before it dares; and it taps each
// trap target in time with a chance (its skill), rolled on its own generator.

namespace delvyn {

struct EndlessBotPolicy {
    int healthThreshold = 40;  // percent
    double skill = 0.7;        // chance that a trap target is tapped before it shrinks away
    bool shop = true;
    bool useRunes = true;
};

}  // namespace delvyn
