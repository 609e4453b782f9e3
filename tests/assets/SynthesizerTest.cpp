/*
 * Renders short sounds into memory and checks them by measurement: peak level, zero crossings and
 * energy, not stored recordings. The tests follow the path of a clip from the voice renderer, with
 * its envelope and pitch, through the filters and the synthesizer that mixes layers to a set
 * level, to the conversion into 16-bit samples and the naming of clips. Each test builds its own
 * objects, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/audio/ClipNames.h"
#include "assets/audio/OnePoleFilter.h"
#include "assets/audio/PcmEncoder.h"
#include "assets/audio/Synthesizer.h"
#include "assets/audio/VoiceRenderer.h"

namespace delvyn {
namespace {

// In samples per second, so a buffer of RATE samples holds exactly one second.
constexpr int RATE = 22050;

// An empty buffer gives 0. A NaN sample compares false and leaves the peak as it was, so finite
// values need their own check, as in the first test.
float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::abs(s));
    return peak;
}

// Counts sign changes, with zero taken as positive. A plain tone changes sign twice a cycle, so
// one second at 440 Hz gives about 880.
int ZeroCrossings(const std::vector<float>& samples) {
    int crossings = 0;
    for (size_t i = 1; i < samples.size(); ++i) crossings += (samples[i - 1] < 0.0f) != (samples[i] < 0.0f);
    return crossings;
}

// A sweeping tone under a short burst of noise, with pitch variance and a fixed seed, so that
// variants can differ and still be repeated.
SoundRecipe Recipe() {
    SoundRecipe recipe;
    recipe.name = "Test";
    recipe.duration = 0.4f;
    recipe.gain = 0.6f;
    recipe.variants = 3;
    recipe.seed = 5;
    recipe.pitchVariance = 0.1f;
    SoundLayer tone;
    tone.voice.wave = Waveform::Square;
    tone.frequency = 440.0f;
    tone.frequencyEnd = 220.0f;
    SoundLayer noise;
    noise.voice.wave = Waveform::Noise;
    noise.frequency = 20000.0f;
    noise.voice.lowpass = 3000.0f;
    noise.length = 0.1f;
    recipe.layers = {tone, noise};
    return recipe;
}

TEST(SynthesizerTest, RendersTheRecipeLengthNormalisedToItsGain) {
    const auto samples = Synthesizer(RATE).Render(Recipe(), 0);
    EXPECT_EQ(samples.size(), static_cast<size_t>(0.4f * RATE));
    EXPECT_NEAR(Peak(samples), 0.6f, 1e-5f);
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](float s) { return std::isfinite(s); }));
    // Edges fade in and out, so no clip begins or ends with a click.
    EXPECT_EQ(samples.front(), 0.0f);
    EXPECT_EQ(samples.back(), 0.0f);
}

TEST(SynthesizerTest, SameRecipeAndVariantGiveTheSameSamplesAndVariantsDiffer) {
    const Synthesizer synth(RATE);
    const auto first = synth.Render(Recipe(), 1);
    // Compared sample for sample on one synthesizer, so rendering must depend on recipe and
    // variant alone and carry nothing over from an earlier call.
    EXPECT_EQ(first, synth.Render(Recipe(), 1));
    EXPECT_NE(first, synth.Render(Recipe(), 2));
    EXPECT_NE(first, synth.Render(Recipe(), 0));
}

TEST(SynthesizerTest, VariantPitchStaysWithinTheVariance) {
    const SoundRecipe recipe = Recipe();
    // Variant 0 keeps the written pitch. The others may move by the recipe's variance of 0.1
    // either way, hence 0.9 to 1.1.
    EXPECT_FLOAT_EQ(Synthesizer::VariantPitch(recipe, 0), 1.0f);
    bool anyShift = false;
    for (int v = 1; v <= 9; ++v) {
        const float pitch = Synthesizer::VariantPitch(recipe, v);
        EXPECT_GE(pitch, 0.9f);
        EXPECT_LE(pitch, 1.1f);
        anyShift |= std::abs(pitch - 1.0f) > 1e-3f;
    }
    // Without this a pitch that never moved would pass the range checks.
    EXPECT_TRUE(anyShift);
}

TEST(SynthesizerTest, LoudLayersStayInsideSixteenBits) {
    // Twenty overlapping repeats at gain 4 add up far beyond full scale, so the sum must be scaled
    // down before conversion.
    SoundRecipe recipe = Recipe();
    recipe.gain = 1.0f;
    for (auto& layer : recipe.layers) {
        layer.voice.gain = 4.0f;
        layer.repeat = 20;
        layer.every = 0.01f;
    }
    const auto pcm = PcmEncoder::ToPcm16(Synthesizer(RATE).Render(recipe, 2));
    const auto [low, high] = std::minmax_element(pcm.begin(), pcm.end());
    EXPECT_GE(*low, -32767);
    EXPECT_LE(*high, 32767);
    EXPECT_GT(std::max(-static_cast<int>(*low), static_cast<int>(*high)), 32700);  // normalised to full scale, not clipped
}

TEST(SynthesizerTest, PcmConversionClampsAndSilenceStaysSilent) {
    // The scale is 32767 on both sides: 0.5 gives 16383.5, which rounds to 16384, and -1 gives
    // -32767. Values beyond 1 are clamped and NaN turns into silence.
    EXPECT_EQ(PcmEncoder::ToPcm16({0.0f, 0.5f, -1.0f, 1.7f, -3.0f, NAN}),
              (std::vector<int16_t>{0, 16384, -32767, 32767, -32767, 0}));
    std::vector<float> silence(100, 0.0f);
    // Silence has a peak of 0, so scaling by target over peak would divide by zero.
    PcmEncoder::Normalize(silence, 0.8f);
    EXPECT_EQ(Peak(silence), 0.0f);
}

TEST(VoiceRendererTest, EnvelopeRisesDecaysSustainsAndReleases) {
    // The four numbers are attack, decay, sustain level and release; the calls pass the time and
    // then the gate length. At 0.15 s the decay is halfway from 1 to 0.5, giving 0.75. With the
    // gate closing at 1 s, the release ends at 1.2 s.
    const Envelope envelope{0.1f, 0.1f, 0.5f, 0.2f};
    EXPECT_FLOAT_EQ(VoiceRenderer::EnvelopeLevel(envelope, 0.0f, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(VoiceRenderer::EnvelopeLevel(envelope, 0.05f, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(VoiceRenderer::EnvelopeLevel(envelope, 0.1f, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(VoiceRenderer::EnvelopeLevel(envelope, 0.15f, 1.0f), 0.75f);
    EXPECT_FLOAT_EQ(VoiceRenderer::EnvelopeLevel(envelope, 0.6f, 1.0f), 0.5f);
    EXPECT_NEAR(VoiceRenderer::EnvelopeLevel(envelope, 1.1f, 1.0f), 0.5f * 0.25f, 1e-5f);  // halfway, squared curve
    EXPECT_FLOAT_EQ(VoiceRenderer::EnvelopeLevel(envelope, 1.2f, 1.0f), 0.0f);
    // A gate closing during the attack releases from where the level had got to.
    EXPECT_FLOAT_EQ(VoiceRenderer::EnvelopeLevel(envelope, 0.05f, 0.05f), 0.5f);
}

TEST(VoiceRendererTest, SoundsAtTheAskedPitchAndSweeps) {
    SynthVoice voice;
    // A flat envelope keeps the note at full level, so the crossings reflect pitch alone.
    voice.envelope = {0.0f, 0.0f, 1.0f, 0.0f};
    const VoiceRenderer renderer(RATE);
    std::vector<float> steady(RATE, 0.0f);
    renderer.Render(voice, {440.0f, 0.0f, 1.0f, 1.0f, 1}, steady, 0);
    EXPECT_NEAR(ZeroCrossings(steady), 880, 4);
    std::vector<float> sweep(RATE, 0.0f);
    // The average is 660 / 1.386, about 476 Hz, so roughly 952 crossings are expected.
    renderer.Render(voice, {880.0f, 220.0f, 1.0f, 1.0f, 1}, sweep, 0);
    // An exponential sweep from 880 to 220 Hz averages (880 - 220) / ln 4 Hz.
    EXPECT_NEAR(ZeroCrossings(sweep), 2.0 * 660.0 / std::log(4.0), 6);
}

TEST(VoiceRendererTest, NoteStartsAtItsOffsetAndIsCutAtTheBufferEnd) {
    SynthVoice voice;
    voice.wave = Waveform::Saw;
    std::vector<float> buffer(1000, 0.0f);
    // The note would last 22050 samples, but from offset 600 just 400 fit, and the renderer must
    // stop there.
    VoiceRenderer(RATE).Render(voice, {300.0f, 0.0f, 1.0f, 1.0f, 1}, buffer, 600);
    EXPECT_TRUE(std::all_of(buffer.begin(), buffer.begin() + 600, [](float s) { return s == 0.0f; }));
    EXPECT_GT(Peak(std::vector<float>(buffer.begin() + 600, buffer.end())), 0.1f);
}

TEST(OnePoleFilterTest, LowPassDampsHighTonesAndHighPassDampsLowOnes) {
    auto filtered = [](OnePoleFilter::Mode mode, float cutoff, float tone) {
        OnePoleFilter filter(mode, RATE);
        filter.SetCutoff(cutoff);
        double energy = 0.0;
        for (int i = 0; i < RATE; ++i) {
            const float y = filter.Process(std::sin(2.0f * 3.14159265f * tone * static_cast<float>(i) / RATE));
            // The first tenth of a second is left out so that the filter can settle, which is why
            // the mean is taken over 0.9 * RATE samples.
            if (i > RATE / 10) energy += y * y;
        }
        return std::sqrt(energy / (RATE * 0.9));
    };
    const double unfiltered = std::sqrt(0.5);
    // A one-pole filter far past its cutoff passes about the ratio of the two frequencies: 200 /
    // 5000 = 0.04, well below 0.1. At 50 Hz it still passes about 0.97.
    EXPECT_LT(filtered(OnePoleFilter::Mode::LowPass, 200.0f, 5000.0f), 0.1 * unfiltered);
    EXPECT_GT(filtered(OnePoleFilter::Mode::LowPass, 200.0f, 50.0f), 0.9 * unfiltered);
    EXPECT_LT(filtered(OnePoleFilter::Mode::HighPass, 5000.0f, 100.0f), 0.1 * unfiltered);
}

TEST(ClipNamesTest, NumbersVariantsAndKeepsTheExactName) {
    SoundRecipe recipe;
    recipe.name = "Door_Open";
    recipe.variants = 2;
    auto names = ClipNames::For(recipe);
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].name, "Door_Open_01");
    EXPECT_EQ(names[0].variant, 0);
    EXPECT_EQ(names[1].name, "Door_Open_02");
    recipe.name = "Paper_Slide_Up";
    // The bare name now takes variant 0 and the numbered clips move up by one, so the clip ending
    // in _02 is variant 2 here but was variant 1 above.
    recipe.exact = true;
    names = ClipNames::For(recipe);
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].name, "Paper_Slide_Up");
    EXPECT_EQ(names[2].name, "Paper_Slide_Up_02");
    EXPECT_EQ(names[2].variant, 2);
}

}  // namespace
}  // namespace delvyn
