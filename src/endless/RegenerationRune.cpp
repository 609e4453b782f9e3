/*
 * Adds the healing per card to the shared rune fields and supplies it to the description.
 */
#include "endless/RegenerationRune.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<RegenerationRune>& RegenerationRune::Fields() {
    static const FieldTable<RegenerationRune> table = FieldTable<RegenerationRune>("RegenerationRune")
                                                          .Include(Rune::Fields())
                                                          .Add("healthPerCard", &RegenerationRune::healthPerCard);
    return table;
}

bool RegenerationRune::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

// Both values are whole numbers and take the integer form of Number, so 5 health for 10 uses gives
// "5" and "10".
std::vector<std::string> RegenerationRune::DescriptionValues() const { return {Number(healthPerCard), Number(duration)}; }

}  // namespace delvyn
