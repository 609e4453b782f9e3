#pragma once
// The run's haul (one per World): coins found in chests (after boosts), experience from defeated
// enemies and the gear found, in the order found. It feeds the treasure and experience displays;
// nothing of it reaches the profile until the run is left alive.
#include <functional>
#include <vector>

#include "content/Loot.h"

namespace delvyn {

class DungeonExpUIController;
class DungeonTreasureUIController;
struct Player;

class InGameLootController {
public:
    InGameLootController(DungeonTreasureUIController& treasureUI, DungeonExpUIController& expUI);
    static InGameLootController& Instance();

    int earnedCoins = 0;
    int earnedExp = 0;
    std::vector<Loot> earnedLoot;

    void Setup(const Player& player);
    void AddTreasure(const std::vector<Loot>& treasures);
    void AddCoins(int coins);
    void AddExperience(int exp);
    void ExplodeTreasure();
    void ExplodeCoins();
    // Runs the end-of-run experience animation, then finalExp (at once without experience).
    void FinishGameExp(std::function<void()> finalExp);
    void DeathLoot();
    void DeathExp(std::function<void()> finalFunc);
    void ExpLeave();
    // The coin counter shows a sale on the loot screen (display only: the haul is banked already).
    void ShowSoldCoins(int coins);

    DungeonTreasureUIController& TreasureUI() const { return treasureUI; }
    DungeonExpUIController& ExpUI() const { return expUI; }

private:
    DungeonTreasureUIController& treasureUI;
    DungeonExpUIController& expUI;
};

}  // namespace delvyn
