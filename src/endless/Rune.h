#pragma once
// One rune at one level: the base of the thirteen rune kinds. Once activated it works for
// `duration` uses, then recharges for `chargeTime` flipped cards. Its description is a template
// with numbered places ({0}, {1}, {2}) that the kind fills with its own numbers; the base fills
// {0} with the duration. Read-only once read; the rune catalogue owns it.
#include <string>
#include <vector>

#include "endless/RuneType.h"
#include "platform/JsonFwd.h"

namespace delvyn {

class JsonReadError;

struct Rune {
    virtual ~Rune() = default;

    std::string displayName;
    std::string description;  // the template
    RuneType runeType = RuneType::Regeneration;
    int level = 1;
    int duration = 1;    // uses while active
    int chargeTime = 0;  // cards to flip before it is ready again
    std::string chargingImage;
    std::string readyImage;
    std::string activeGlow;
    std::string outerglowColor;  // "#RRGGBB" or "#RRGGBBAA"

    // The template with every place filled.
    std::string GetDescription() const;
    // What the places are filled with, {0} first, as they are printed.
    virtual std::vector<std::string> DescriptionValues() const;

    virtual bool ReadJson(const Json& in, JsonReadError& error);
    static const FieldTable<Rune>& Fields();

    // Shortest general form: 25, 12.5.
    static std::string Number(double value);
    static std::string Number(int value) { return std::to_string(value); }
};

}  // namespace delvyn
