#pragma once
// The rune catalogue: every rune kind at every level, as shop offers. One is held by the endless
// content; shops look up a kind's first level and the next level of an owned rune here.
#include <memory>
#include <vector>

#include "endless/EndlessRune.h"

namespace delvyn {

class RuneUtility {
public:
    RuneUtility() = default;
    explicit RuneUtility(std::vector<std::shared_ptr<const EndlessRune>> runes) : allRunes(std::move(runes)) {}

    // The first offer whose rune has this kind and level; null when there is none.
    std::shared_ptr<const EndlessRune> GetRuneByLevelAndType(RuneType runeType, int level) const;
    const std::vector<std::shared_ptr<const EndlessRune>>& AllRunes() const { return allRunes; }

private:
    std::vector<std::shared_ptr<const EndlessRune>> allRunes;
};

}  // namespace delvyn
