/*
 * Holds what the rune kinds share: the common field table that theirs include, and the making of
 * the description. GetDescription asks the virtual DescriptionValues for the numbers and lets
 * RuneTemplate set them into the text, so a kind changes its wording's numbers by overriding that
 * one method.
 */
#include "endless/Rune.h"

#include <cstdio>

#include "endless/RuneTemplate.h"
#include "platform/Json.h"

namespace delvyn {

// Built on the first call and shared from then on.
const FieldTable<Rune>& Rune::Fields() {
    static const FieldTable<Rune> table = FieldTable<Rune>("Rune")
                                              .Add("displayName", &Rune::displayName)
                                              .Add("description", &Rune::description)
                                              .Add("runeType", &Rune::runeType)
                                              .Add("level", &Rune::level)
                                              .Add("duration", &Rune::duration)
                                              .Add("chargeTime", &Rune::chargeTime)
                                              .Add("chargingImage", &Rune::chargingImage)
                                              .Add("readyImage", &Rune::readyImage)
                                              .Add("activeGlow", &Rune::activeGlow)
                                              .Add("outerglowColor", &Rune::outerglowColor);
    return table;
}

bool Rune::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

std::vector<std::string> Rune::DescriptionValues() const { return {Number(duration)}; }

std::string Rune::GetDescription() const { return RuneTemplate::Fill(description, DescriptionValues()); }

std::string Rune::Number(double value) {
    char text[32];
    // %g drops trailing zeros and keeps six significant digits, so 25.0 prints as "25", while
    // 1000000 would print as "1e+06".
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace delvyn
