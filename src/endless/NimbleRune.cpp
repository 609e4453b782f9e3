/*
 * Adds the first-strike chance to the shared rune fields and supplies it to the description.
 */
#include "endless/NimbleRune.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<NimbleRune>& NimbleRune::Fields() {
    static const FieldTable<NimbleRune> table = FieldTable<NimbleRune>("NimbleRune")
                                                    .Include(Rune::Fields())
                                                    .Add("attackFirstChance", &NimbleRune::attackFirstChance);
    return table;
}

bool NimbleRune::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

std::vector<std::string> NimbleRune::DescriptionValues() const {
    // Unlike the runes that store fractions, this one holds percent already; multiplying by 100
    // here would turn 25 into "2500".
    return {Number(static_cast<double>(attackFirstChance)), Number(duration)};
}

}  // namespace delvyn
