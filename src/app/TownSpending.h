#pragma once
// What one visit to the town spent, by the campaign bot's errands.

namespace delvyn {

struct TownSpending {
    long long coins = 0;
    long long gems = 0;
    int upgrades = 0;  // blacksmith levels bought
    int boosts = 0;    // training levels bought
    int unlocks = 0;   // dungeons opened
    int potions = 0;   // potions bought

    TownSpending& operator+=(const TownSpending& other) {
        coins += other.coins;
        gems += other.gems;
        upgrades += other.upgrades;
        boosts += other.boosts;
        unlocks += other.unlocks;
        potions += other.potions;
        return *this;
    }
};

}  // namespace delvyn
