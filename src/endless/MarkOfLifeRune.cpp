/*
 * Adds the healing share to the shared rune fields and prints it as a percentage.
 */
#include "endless/MarkOfLifeRune.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<MarkOfLifeRune>& MarkOfLifeRune::Fields() {
    static const FieldTable<MarkOfLifeRune> table = FieldTable<MarkOfLifeRune>("MarkOfLifeRune")
                                                        .Include(Rune::Fields())
                                                        .Add("maxHealthPercent", &MarkOfLifeRune::maxHealthPercent);
    return table;
}

bool MarkOfLifeRune::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

std::vector<std::string> MarkOfLifeRune::DescriptionValues() const {
    // A float 0.1 widens to slightly more than 0.1, but Number keeps six significant digits, so
    // the text is still "10".
    return {Number(static_cast<double>(maxHealthPercent) * 100.0), Number(duration)};
}

}  // namespace delvyn
