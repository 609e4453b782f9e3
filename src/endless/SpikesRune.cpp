/*
 * Reads the spikes rune through one table of shared and own fields, built on first use, and lists
 * its description values in place order: damage, then duration.
 */
#include "endless/SpikesRune.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<SpikesRune>& SpikesRune::Fields() {
    static const FieldTable<SpikesRune> table =
        FieldTable<SpikesRune>("SpikesRune").Include(Rune::Fields()).Add("damagePerEnemy", &SpikesRune::damagePerEnemy);
    return table;
}

bool SpikesRune::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

std::vector<std::string> SpikesRune::DescriptionValues() const { return {Number(damagePerEnemy), Number(duration)}; }

}  // namespace delvyn
