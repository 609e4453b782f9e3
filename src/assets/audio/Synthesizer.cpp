/*
 * Mixes a recipe's layers into one mono buffer. For each repeat of a layer Render builds a
 * VoiceNote with its own pitch, loudness and noise seed, and VoiceRenderer adds it to the shared
 * samples. Edge fading and normalising come last because they work on the finished mix.
 */
#include "assets/audio/Synthesizer.h"

#include <cmath>

#include "assets/audio/NoiseSource.h"
#include "assets/audio/PcmEncoder.h"
#include "assets/audio/VoiceRenderer.h"

namespace delvyn {

namespace {
uint32_t VariantSeed(const SoundRecipe& recipe, int variant) {
    return recipe.seed * 7919u + static_cast<uint32_t>(variant) * 104729u;
}
}  // namespace

float Synthesizer::VariantPitch(const SoundRecipe& recipe, int variant) {
    if (variant == 0) return 1.0f;
    NoiseSource noise(VariantSeed(recipe, variant));
    return 1.0f + recipe.pitchVariance * noise.NextSigned();
}

std::vector<float> Synthesizer::Render(const SoundRecipe& recipe, int variant) const {
    const auto sampleCount = static_cast<size_t>(recipe.duration * static_cast<float>(rate));
    std::vector<float> samples(sampleCount, 0.0f);
    const float pitch = VariantPitch(recipe, variant);
    const VoiceRenderer renderer(rate);
    uint32_t layerSeed = VariantSeed(recipe, variant);
    for (const SoundLayer& layer : recipe.layers) {
        // A layer without a length runs to the end of the clip: starting at 0.2 in a 1.0 second
        // recipe gives 0.8.
        const float length = layer.length > 0.0f ? layer.length : recipe.duration - layer.start;
        for (int i = 0; i < layer.repeat; ++i) {
            const float start = layer.start + layer.every * static_cast<float>(i);
            // pitchStep counts semitones per repeat, so 12 doubles the frequency each time:
            // factors 1, 2, 4.
            const float step = std::pow(2.0f, layer.pitchStep * static_cast<float>(i) / 12.0f);
            VoiceNote note;
            note.frequency = layer.frequency * pitch * step;
            note.frequencyEnd = layer.frequencyEnd > 0.0f ? layer.frequencyEnd * pitch * step : 0.0f;
            // The release is taken out of the length, so length 0.5 with release 0.2 holds the
            // gate for 0.3 seconds.
            note.gate = std::max(length - layer.voice.envelope.release, 0.0f);
            note.velocity = std::pow(layer.gainStep, static_cast<float>(i));
            note.seed = ++layerSeed;
            renderer.Render(layer.voice, note, samples, static_cast<size_t>(start * static_cast<float>(rate)));
        }
    }
    PcmEncoder::FadeEdges(samples, rate);
    PcmEncoder::Normalize(samples, recipe.gain);
    return samples;
}

}  // namespace delvyn
