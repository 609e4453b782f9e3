/*
 * Renders a short song at a low sample rate and judges the samples by their energy in chosen
 * stretches of time. The song is one track that plays a silent pattern and then a tune, so a
 * step's place in the text gives the time at which sound must start or stop. Further renders of
 * changed copies show the effect of transposing and of the echo.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "assets/audio/MusicRenderer.h"
#include "assets/audio/PatternParser.h"

namespace delvyn {
namespace {

constexpr int RATE = 8000;

std::vector<PatternStep> Steps(const char* text) {
    std::string error;
    return *PatternParser::Parse(text, error);
}

// Two patterns of four steps last 8 * 0.25 = 2 s, and the tail makes it 2.5 s. The voice has to
// fade fast: step 6 begins at 1.5 s and is checked for near silence from 1.52 s.
MusicRecipe Song() {
    MusicRecipe song;
    song.name = "test_song";
    song.tempo = 120.0f;  // two steps a beat: 0.25 s a step
    song.tail = 0.5f;
    song.gain = 0.7f;
    Instrument lead;
    lead.voice.wave = Waveform::Triangle;
    lead.voice.envelope = {0.001f, 0.01f, 1.0f, 0.01f};
    song.instruments["lead"] = lead;
    song.patterns["intro"] = Steps(". . . .");
    song.patterns["tune"] = Steps("A4 - . C5+E5");
    song.tracks.push_back({"lead", 1.0f, 0, 2, {"intro", "tune"}});
    return song;
}

// Sums the squared samples from one time up to, but not including, another. A stretch past the end
// of the samples adds nothing, so it reads as silence.
double Energy(const std::vector<float>& samples, double from, double to) {
    double sum = 0.0;
    for (size_t i = static_cast<size_t>(from * RATE); i < static_cast<size_t>(to * RATE) && i < samples.size(); ++i) {
        sum += samples[i] * samples[i];
    }
    return sum;
}

TEST(MusicRendererTest, LastsTheStepsPlusTheTail) {
    const auto samples = MusicRenderer(RATE).Render(Song());
    EXPECT_FLOAT_EQ(MusicRenderer::Seconds(Song()), 2.5f);
    EXPECT_EQ(samples.size(), static_cast<size_t>(2.5f * RATE));
}

TEST(MusicRendererTest, NotesSoundAtTheirStepsAndHoldsLengthenThem) {
    const auto samples = MusicRenderer(RATE).Render(Song());
    // Compared with exactly zero: no sound may be spread into the time before the first note.
    EXPECT_EQ(Energy(samples, 0.0, 1.0), 0.0);     // the intro rests
    EXPECT_GT(Energy(samples, 1.0, 1.25), 1.0);    // A4 starts at step 4
    EXPECT_GT(Energy(samples, 1.3, 1.45), 1.0);    // ...and is held through step 5
    EXPECT_LT(Energy(samples, 1.52, 1.74), 1e-3);  // step 6 rests
    EXPECT_GT(Energy(samples, 1.75, 2.0), 1.0);    // the chord
    // The comparison ignores the sign, as the loudest sample may be negative. Its size equals the
    // song's gain, so the mix is scaled to that level.
    const float peak = *std::max_element(samples.begin(), samples.end(),
                                         [](float a, float b) { return std::abs(a) < std::abs(b); });
    EXPECT_NEAR(std::abs(peak), 0.7f, 1e-5f);
}

TEST(MusicRendererTest, IsDeterministicAndTransposes) {
    MusicRecipe song = Song();
    const auto first = MusicRenderer(RATE).Render(song);
    EXPECT_EQ(first, MusicRenderer(RATE).Render(song));
    song.tracks[0].transpose = 12;
    EXPECT_NE(first, MusicRenderer(RATE).Render(song));
}

TEST(MusicRendererTest, EchoRepeatsSoundAfterItsDelay) {
    MusicRecipe song = Song();
    song.patterns["tune"] = Steps("A4 . . .");
    // The longer tail gives the echo room after the last step.
    song.tail = 1.0f;
    const auto dry = MusicRenderer(RATE).Render(song);
    song.echo = {0.5f, 0.0f, 0.5f};
    const auto wet = MusicRenderer(RATE).Render(song);
    EXPECT_LT(Energy(dry, 1.6, 1.7), 1e-6);
    EXPECT_GT(Energy(wet, 1.6, 1.7), 0.1);  // the note at 1.0-1.25 s returns at 1.5-1.75 s
}

}  // namespace
}  // namespace delvyn
