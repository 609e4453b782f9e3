/*
 * Adds the campfire bonus to the shared rune fields and supplies it to the description.
 */
#include "endless/RestBoostRune.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<RestBoostRune>& RestBoostRune::Fields() {
    static const FieldTable<RestBoostRune> table = FieldTable<RestBoostRune>("RestBoostRune")
                                                       .Include(Rune::Fields())
                                                       .Add("boostPercent", &RestBoostRune::boostPercent);
    return table;
}

bool RestBoostRune::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

std::vector<std::string> RestBoostRune::DescriptionValues() const {
    // The bonus is stored in percent, so it goes out unscaled; 12.5 keeps its decimal and prints
    // as "12.5", 25 as "25".
    return {Number(static_cast<double>(boostPercent)), Number(duration)};
}

}  // namespace delvyn
