#pragma once
// Reads the sound and music recipes of assets/audio/: "sfx.json" holds every effect, "music/"
// one file per track. Recipes are strict: an unknown key, a value of the wrong kind or out of
// range, or a pattern or instrument that does not exist refuses the file, and every problem is
// reported as "FILE: PATH: what is wrong", so a typo never ships as a silent clip.
#include <optional>
#include <string>
#include <vector>

#include "assets/audio/SoundRecipe.h"

namespace delvyn {

class RecipeParser {
public:
    static constexpr int MAX_VARIANTS = 9;
    static constexpr float MAX_SOUND_SECONDS = 10.0f;
    static constexpr float MAX_MUSIC_SECONDS = 120.0f;

    // Each adds what it read to `book` only when the whole text is sound.
    bool ParseSounds(const std::string& text, const std::string& source, RecipeBook& book);
    bool ParseMusic(const std::string& text, const std::string& source, RecipeBook& book);

    // Reads DIR/sfx.json and every DIR/music/*.json (in name order).
    bool LoadFolder(const std::string& dir, RecipeBook& book);

    const std::vector<std::string>& Errors() const { return errors; }

    // Seconds from the first step to the end of the longest track (without the tail).
    static float MusicLength(const MusicRecipe& recipe);

private:
    std::vector<std::string> errors;
};

}  // namespace delvyn
