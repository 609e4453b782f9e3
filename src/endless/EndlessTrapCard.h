#pragma once
// A trap in an endless pile: targets pop up at some of its positions, one every delayTime seconds,
// each shrinking away over targetTime; whatever share is not tapped in time is taken as damage
// (and its status, when it has one). targetPositions are in the card's own coordinates, written
// in the endless file as [x, y] pairs.
#include <string>
#include <vector>

#include "endless/EndlessCard.h"
#include "platform/scene/Vec2.h"

namespace delvyn {

struct EndlessTrapCard : EndlessCard {
    int trapID = 0;
    int damage = 0;
    int statusID = 0;  // inflicted when not fully disarmed; 0 or less for none
    std::string backgroundSprite;
    float targetTime = 0.0f;  // seconds for a target to shrink away
    std::vector<Vec2> targetPositions;
    int targetCount = 0;
    float delayTime = 0.0f;  // seconds between one target and the next

    int GetDamage(const EndlessLap& lap) const { return damage + lap.GetEnemyDamageMod(); }

    bool ReadJson(const Json& in, JsonReadError& error) override;
    static const FieldTable<EndlessTrapCard>& Fields();
};

}  // namespace delvyn
