/*
 * Adds a dodge chance to the shared rune fields and supplies it to the description.
 */
#include "endless/InvisibilityRune.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<InvisibilityRune>& InvisibilityRune::Fields() {
    static const FieldTable<InvisibilityRune> table = FieldTable<InvisibilityRune>("InvisibilityRune")
                                                          .Include(Rune::Fields())
                                                          .Add("dodgeChance", &InvisibilityRune::dodgeChance);
    return table;
}

bool InvisibilityRune::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

// The chance is already a whole percent, so it is printed unscaled: 15 with a duration of 3 gives
// "15" and "3".
std::vector<std::string> InvisibilityRune::DescriptionValues() const { return {Number(dodgeChance), Number(duration)}; }

}  // namespace delvyn
