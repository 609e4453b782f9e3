/*
 * Reads the keys shared through EndlessLoot and leaves rune untouched.
 */
#include "endless/EndlessRune.h"

#include "platform/Json.h"

namespace delvyn {

bool EndlessRune::ReadJson(const Json& in, JsonReadError& error) { return EndlessLoot::Fields().Read(in, *this, error); }

}  // namespace delvyn
