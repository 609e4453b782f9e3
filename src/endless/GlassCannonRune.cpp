/*
 * Adds two fractions to the shared rune fields and prints both as percentages for the description.
 */
#include "endless/GlassCannonRune.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<GlassCannonRune>& GlassCannonRune::Fields() {
    static const FieldTable<GlassCannonRune> table = FieldTable<GlassCannonRune>("GlassCannonRune")
                                                         .Include(Rune::Fields())
                                                         .Add("damageMultiplier", &GlassCannonRune::damageMultiplier)
                                                         .Add("healthReduction", &GlassCannonRune::healthReduction);
    return table;
}

bool GlassCannonRune::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

std::vector<std::string> GlassCannonRune::DescriptionValues() const {
    // The order is fixed by the template: {0} damage dealt, {1} damage taken, {2} duration.
    // Fractions of 0.5 and 0.25 with a duration of 3 give "50", "25" and "3".
    return {Number(static_cast<double>(damageMultiplier) * 100.0), Number(static_cast<double>(healthReduction) * 100.0),
            Number(duration)};
}

}  // namespace delvyn
