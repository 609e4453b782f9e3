/*
 * Ties the accuracy rune to its JSON fields and description. ReadJson goes through a table, built
 * once on first use, that joins the shared Rune fields with the rune's own.
 */
#include "endless/SharpShooterRune.h"

#include "platform/Json.h"

namespace delvyn {

const FieldTable<SharpShooterRune>& SharpShooterRune::Fields() {
    static const FieldTable<SharpShooterRune> table = FieldTable<SharpShooterRune>("SharpShooterRune")
                                                          .Include(Rune::Fields())
                                                          .Add("extraAccuracyPercent",
                                                               &SharpShooterRune::extraAccuracyPercent);
    return table;
}

bool SharpShooterRune::ReadJson(const Json& in, JsonReadError& error) { return Fields().Read(in, *this, error); }

std::vector<std::string> SharpShooterRune::DescriptionValues() const {
    // The stored fraction becomes a percentage: 0.25 gives 25.
    return {Number(static_cast<double>(extraAccuracyPercent) * 100.0), Number(duration)};
}

}  // namespace delvyn
