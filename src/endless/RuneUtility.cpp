/*
 * Finds a rune offer by a linear scan that skips offers carrying no rune; among duplicates,
 * catalogue order decides.
 */
#include "endless/RuneUtility.h"

namespace delvyn {

std::shared_ptr<const EndlessRune> RuneUtility::GetRuneByLevelAndType(RuneType runeType, int level) const {
    for (const auto& offer : allRunes) {
        if (offer->rune && offer->rune->runeType == runeType && offer->rune->level == level) return offer;
    }
    return nullptr;
}

}  // namespace delvyn
