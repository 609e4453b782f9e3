/*
 * Derives clip names and variant numbers from an effect recipe.
 */
#include "assets/audio/ClipNames.h"

#include <cstdio>

namespace delvyn {

std::string ClipNames::Numbered(const std::string& base, int number) {
    char suffix[8];
    // Pads to two digits: 7 gives "_07", 123 gives "_123".
    std::snprintf(suffix, sizeof suffix, "_%02d", number);
    return base + suffix;
}

std::vector<ClipName> ClipNames::For(const SoundRecipe& recipe) {
    std::vector<ClipName> names;
    if (recipe.exact) {
        // The bare name takes variant 0, so "_01" is variant 1 here but variant 0 below.
        names.push_back({recipe.name, 0});
        for (int i = 1; i <= recipe.variants; ++i) names.push_back({Numbered(recipe.name, i), i});
    } else {
        // The first numbered clip is the recipe exactly as written.
        for (int i = 1; i <= recipe.variants; ++i) names.push_back({Numbered(recipe.name, i), i - 1});
    }
    return names;
}

}  // namespace delvyn
