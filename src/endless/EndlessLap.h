#pragma once
// The endless attempt's lap counter with the per-lap steps: every scaled value of the endless
// records is its base value plus the lap times its step, asked for afresh each time so that a
// new lap shows at once everywhere. Owned by the attempt; the records read it.
#include "endless/EndlessSteps.h"

namespace delvyn {

class EndlessLap {
public:
    EndlessLap() = default;
    explicit EndlessLap(EndlessSteps lapSteps, int lap = 0) : steps(lapSteps), currentRun(lap) {}

    // 0 on the first pass through the phases, 1 on the second, ...
    int GetCurrentRun() const { return currentRun; }
    void NextLap() { ++currentRun; }
    void Restart() { currentRun = 0; }
    const EndlessSteps& Steps() const { return steps; }

    int GetScoreMod() const { return currentRun * steps.SCORE_MOD; }
    int GetEnemyDamageMod() const { return currentRun * steps.ENEMY_DAMAGE_MOD; }
    int GetEnemyHealthMod() const { return currentRun * steps.ENEMY_HEALTH_MOD; }
    int GetHealingMod() const { return currentRun * steps.HEALING_MOD; }
    int GetBlueCoinMod() const { return currentRun * steps.BLUE_COIN_MOD; }
    int GetTicketMod() const { return currentRun * steps.TICKET_MOD; }
    int GetCostMod() const { return currentRun * steps.GEAR_COST_MOD; }
    int GetPlayerDamageMod() const { return currentRun * steps.PLAYER_DAMAGE_MOD; }
    int GetPlayerHealthMod() const { return currentRun * steps.PLAYER_HEALTH_MOD; }

private:
    EndlessSteps steps;
    int currentRun = 0;
};

}  // namespace delvyn
