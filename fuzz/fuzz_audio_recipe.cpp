// Feeds arbitrary bytes to the sound and music recipe readers, once as the effects file and once
// as a music file. Nothing may crash; a refused text adds nothing to the book and says why, and
// what is accepted renders (at a low sample rate, short music only, to keep each run quick).
#include <cstddef>
#include <cstdint>
#include <string>

#include "assets/audio/MusicRenderer.h"
#include "assets/audio/RecipeParser.h"
#include "assets/audio/Synthesizer.h"

namespace {

constexpr int SAMPLE_RATE = 8000;  // the lowest a recipe may ask for
constexpr float LONGEST_MUSIC_RENDERED = 8.0f;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    delvyn::RecipeBook book;
    book.sampleRate = SAMPLE_RATE;

    delvyn::RecipeParser sounds;
    if (!sounds.ParseSounds(text, "sfx.json", book)) {
        if (!book.sounds.empty() || sounds.Errors().empty()) __builtin_trap();
    }
    const delvyn::Synthesizer synthesizer(SAMPLE_RATE);
    for (const auto& recipe : book.sounds) {
        for (int variant = 0; variant <= recipe.variants && variant < 2; ++variant) synthesizer.Render(recipe, variant);
    }

    delvyn::RecipeParser music;
    if (!music.ParseMusic(text, "music/track.json", book)) {
        if (!book.music.empty() || music.Errors().empty()) __builtin_trap();
    }
    for (const auto& recipe : book.music) {
        if (delvyn::MusicRenderer::Seconds(recipe) > LONGEST_MUSIC_RENDERED) continue;
        delvyn::MusicRenderer(recipe.sampleRate > 0 ? recipe.sampleRate : SAMPLE_RATE).Render(recipe);
    }
    return 0;
}
