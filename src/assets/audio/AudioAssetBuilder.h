#pragma once
// Builds every clip of a recipe book into a folder: OUT/sfx/<clip>.wav for each effect variant,
// OUT/music/<track>.wav for each song, and OUT/index.json listing them. Clips that no recipe
// makes any more are removed, so a renamed sound cannot linger in a build.
#include <string>
#include <vector>

#include "assets/audio/AudioIndex.h"
#include "assets/audio/SoundRecipe.h"

namespace delvyn {

class AudioAssetBuilder {
public:
    struct Result {
        bool ok = false;
        AudioIndex index;
        size_t totalBytes = 0;
        std::vector<std::string> errors;
    };

    // `threads` renders that many clips at once (0: as many as the machine has cores).
    static Result Build(const RecipeBook& book, const std::string& outDir, unsigned threads = 0);
};

}  // namespace delvyn
