/*
 * Reads an elemental rune entirely through the shared Rune fields, adding none of its own, and
 * offers its duration as the single value for the description.
 */
#include "endless/ElementalRune.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<ElementalRune>& ElementalRune::Fields() {
    static const FieldTable<ElementalRune> table = FieldTable<ElementalRune>("ElementalRune").Include(Rune::Fields());
    return table;
}

bool ElementalRune::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

std::vector<std::string> ElementalRune::DescriptionValues() const { return {Number(duration)}; }

}  // namespace delvyn
