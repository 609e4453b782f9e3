/*
 * Reads the shield rune from JSON and supplies its description value. It adds no field of its own,
 * so its table holds just the shared ones.
 */
#include "endless/StatusImmunityRune.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<StatusImmunityRune>& StatusImmunityRune::Fields() {
    static const FieldTable<StatusImmunityRune> table =
        FieldTable<StatusImmunityRune>("StatusImmunityRune").Include(Rune::Fields());
    return table;
}

bool StatusImmunityRune::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

std::vector<std::string> StatusImmunityRune::DescriptionValues() const { return {Number(duration)}; }

}  // namespace delvyn
