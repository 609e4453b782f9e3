#pragma once
// An encounter card of a deck. The kind (EnemyCard, TreasureCard, BonfireCard) is picked by
// CardType when the content is read; a card of another type keeps only these fields.
#include <string>

#include "content/EncounterCardType.h"
#include "platform/JsonFwd.h"

namespace delvyn {

struct EncounterCard {
    virtual ~EncounterCard() = default;

    int CardID = 0;
    std::string CardName;
    EncounterCardType CardType = EncounterCardType::Enemy;
    std::string CardBackKey;
    std::string CardBaseKey;
    std::string CardImageKey;
    std::string CardInsertKey;
    std::string CardInsertBackgroundKey;
    std::string Description;

    static const FieldTable<EncounterCard>& Fields();

    bool operator==(const EncounterCard&) const = default;
};

}  // namespace delvyn
