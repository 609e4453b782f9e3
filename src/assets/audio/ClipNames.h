#pragma once
// The names of the clips an effect recipe becomes. The game finds effects by base name, so every
// variant carries the base name: "Door_Open_01", "Door_Open_02", ... An exact sound also gets a
// clip named exactly like the recipe, for the callers that ask for the exact name.
#include <string>
#include <vector>

#include "assets/audio/SoundRecipe.h"

namespace delvyn {

struct ClipName {
    std::string name;
    int variant = 0;  // as Synthesizer::Render takes it
};

class ClipNames {
public:
    static std::vector<ClipName> For(const SoundRecipe& recipe);
    static std::string Numbered(const std::string& base, int number);
};

}  // namespace delvyn
