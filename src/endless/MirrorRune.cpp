/*
 * Adds the reflected share to the shared rune fields and prints it as a percentage.
 */
#include "endless/MirrorRune.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<MirrorRune>& MirrorRune::Fields() {
    static const FieldTable<MirrorRune> table =
        FieldTable<MirrorRune>("MirrorRune").Include(Rune::Fields()).Add("reflectedDamage", &MirrorRune::reflectedDamage);
    return table;
}

bool MirrorRune::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

// {0} is the share times 100 and {1} the duration: 0.3 for 2 uses gives "30" and "2".
std::vector<std::string> MirrorRune::DescriptionValues() const {
    return {Number(static_cast<double>(reflectedDamage) * 100.0), Number(duration)};
}

}  // namespace delvyn
