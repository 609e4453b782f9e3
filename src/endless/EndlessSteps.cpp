/*
 * Supplies the table that ties each lap step's JSON key to the member it belongs to.
 */
#include "endless/EndlessSteps.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<EndlessSteps>& EndlessSteps::Fields() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid and later calls share it. A new step needs its own Add line here, with its key and
    // member pointer, or it will be missing from the table.
    static const FieldTable<EndlessSteps> table = FieldTable<EndlessSteps>("EndlessSteps")
                                                      .Add("PLAYER_DAMAGE_MOD", &EndlessSteps::PLAYER_DAMAGE_MOD)
                                                      .Add("PLAYER_HEALTH_MOD", &EndlessSteps::PLAYER_HEALTH_MOD)
                                                      .Add("ENEMY_DAMAGE_MOD", &EndlessSteps::ENEMY_DAMAGE_MOD)
                                                      .Add("ENEMY_HEALTH_MOD", &EndlessSteps::ENEMY_HEALTH_MOD)
                                                      .Add("HEALING_MOD", &EndlessSteps::HEALING_MOD)
                                                      .Add("BLUE_COIN_MOD", &EndlessSteps::BLUE_COIN_MOD)
                                                      .Add("GEAR_COST_MOD", &EndlessSteps::GEAR_COST_MOD)
                                                      .Add("SCORE_MOD", &EndlessSteps::SCORE_MOD)
                                                      .Add("TICKET_MOD", &EndlessSteps::TICKET_MOD);
    return table;
}

}  // namespace delvyn
