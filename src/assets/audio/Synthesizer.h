#pragma once
// Turns an effect recipe into the samples of one of its variants. Variant 0 is the recipe as
// written (the clip with the bare name of an exact sound); variants 1..N shift the pitch by a
// seeded amount within the recipe's variance and reseed the noise, so that a sound heard many
// times in a row does not repeat itself exactly. The same recipe and variant always give the
// same samples.
#include <vector>

#include "assets/audio/SoundRecipe.h"

namespace delvyn {

class Synthesizer {
public:
    explicit Synthesizer(int sampleRate) : rate(sampleRate) {}

    // Mono samples, peak-normalised to the recipe's gain, `duration` seconds long.
    std::vector<float> Render(const SoundRecipe& recipe, int variant) const;

    // The pitch factor of a variant (1 for variant 0).
    static float VariantPitch(const SoundRecipe& recipe, int variant);

private:
    int rate;
};

}  // namespace delvyn
