#pragma once
// How much each kind of endless value grows per lap: tuning settings shipped in the endless file
// ("steps"), each key left out keeping the default below. A lap adds one step to every scaled
// value (see EndlessLap).
#include "platform/JsonFwd.h"

namespace delvyn {

struct EndlessSteps {
    int PLAYER_DAMAGE_MOD = 20;  // endless gear damage
    int PLAYER_HEALTH_MOD = 50;  // endless gear health
    int ENEMY_DAMAGE_MOD = 10;   // enemy and trap damage
    int ENEMY_HEALTH_MOD = 20;   // enemy health
    int HEALING_MOD = 20;        // rest card healing
    int BLUE_COIN_MOD = 1000;    // chest coins
    int GEAR_COST_MOD = 1000;    // gear prices; rune prices never grow
    int SCORE_MOD = 1000;        // every card's score
    int TICKET_MOD = 50;         // every checkpoint's tickets

    static const FieldTable<EndlessSteps>& Fields();

    bool operator==(const EndlessSteps&) const = default;
};

}  // namespace delvyn
