/*
 * Adds the stolen share to the shared rune fields and prints it as a percentage.
 */
#include "endless/LifeStealRune.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<LifeStealRune>& LifeStealRune::Fields() {
    static const FieldTable<LifeStealRune> table = FieldTable<LifeStealRune>("LifeStealRune")
                                                       .Include(Rune::Fields())
                                                       .Add("stealPercent", &LifeStealRune::stealPercent);
    return table;
}

bool LifeStealRune::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

// The field is a fraction while the template shows percent, hence the factor of 100: 0.25 with a
// duration of 4 gives "25" and "4".
std::vector<std::string> LifeStealRune::DescriptionValues() const {
    return {Number(static_cast<double>(stealPercent) * 100.0), Number(duration)};
}

}  // namespace delvyn
