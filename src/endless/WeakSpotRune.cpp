/*
 * Reads the weak spot rune through a table of shared and own fields, built on first use, and
 * supplies its description values.
 */
#include "endless/WeakSpotRune.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<WeakSpotRune>& WeakSpotRune::Fields() {
    static const FieldTable<WeakSpotRune> table = FieldTable<WeakSpotRune>("WeakSpotRune")
                                                      .Include(Rune::Fields())
                                                      .Add("extraCritChance", &WeakSpotRune::extraCritChance);
    return table;
}

bool WeakSpotRune::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

std::vector<std::string> WeakSpotRune::DescriptionValues() const {
    // The chance is already in percentage points, so it is not multiplied by 100: 15 stays 15.
    return {Number(static_cast<double>(extraCritChance)), Number(duration)};
}

}  // namespace delvyn
