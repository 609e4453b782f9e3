#pragma once
// One card of an endless pile: the base of the enemy, rest, chest and trap cards. Read-only once
// read; its score grows with the lap (EndlessLap). The endless content owns every card.
#include <string>

#include "endless/EndlessCardType.h"
#include "endless/EndlessLap.h"
#include "platform/JsonFwd.h"

namespace delvyn {

class JsonReadError;

struct EndlessCard {
    virtual ~EndlessCard() = default;

    std::string overrideSprite;  // the art of rest, chest and trap cards; an enemy's own when set
    EndlessCardType cardType = EndlessCardType::Enemy;
    int scoreValue = 0;

    int GetScoreValue(const EndlessLap& lap) const { return scoreValue + lap.GetScoreMod(); }

    // Reads the keys of this card's kind, the base keys among them.
    virtual bool ReadJson(const Json& in, JsonReadError& error);

    static const FieldTable<EndlessCard>& Fields();
};

}  // namespace delvyn
