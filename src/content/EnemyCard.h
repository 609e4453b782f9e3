#pragma once
// An enemy: fought when its card is flipped. Health and Damage are scaled by the run's
// difficulty, Armor is not.
#include <string>

#include "content/EncounterCard.h"
#include "content/EnemyType.h"

namespace delvyn {

struct EnemyCard : EncounterCard {
    int Health = 0;
    int Damage = 0;
    int Armor = 0;
    delvyn::EnemyType EnemyType = EnemyType::Normal;
    int StatusID = 0;
    int ExperienceGiven = 0;
    std::string MostOften;

    static const FieldTable<EnemyCard>& Fields();

    bool operator==(const EnemyCard&) const = default;
};

}  // namespace delvyn
