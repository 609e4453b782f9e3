/*
 * Renders a song into one mono buffer. Render sizes the buffer from the song's length, lets each
 * track add its notes at their step offsets, and then applies the echo, the edge fades and the
 * gain in that order. One seed counter runs through all tracks.
 */
#include "assets/audio/MusicRenderer.h"

#include "assets/audio/PatternParser.h"
#include "assets/audio/PcmEncoder.h"
#include "assets/audio/RecipeParser.h"
#include "assets/audio/VoiceRenderer.h"

namespace delvyn {

namespace {

// The pointers lead into the recipe's patterns, so the recipe must outlive them. An unknown
// pattern name adds no steps, and what follows moves earlier.
std::vector<const PatternStep*> TrackSteps(const MusicRecipe& recipe, const MusicTrack& track) {
    std::vector<const PatternStep*> steps;
    for (const auto& name : track.patterns) {
        auto it = recipe.patterns.find(name);
        if (it == recipe.patterns.end()) continue;
        for (const auto& step : it->second) steps.push_back(&step);
    }
    return steps;
}

// How many steps a note starting at `index` lasts: itself and the holds that follow.
size_t NoteSteps(const std::vector<const PatternStep*>& steps, size_t index) {
    size_t length = 1;
    while (index + length < steps.size() && steps[index + length]->kind == PatternStep::Kind::Hold) ++length;
    return length;
}

}  // namespace

float MusicRenderer::Seconds(const MusicRecipe& recipe) { return RecipeParser::MusicLength(recipe) + recipe.tail; }

std::vector<float> MusicRenderer::Render(const MusicRecipe& recipe) const {
    std::vector<float> mix(static_cast<size_t>(Seconds(recipe) * static_cast<float>(rate)), 0.0f);
    // RenderTrack advances the seed for each note, so adding or reordering notes or tracks changes
    // the seeds of those that come later.
    uint32_t seed = recipe.seed * 2246822519u;
    for (const auto& track : recipe.tracks) RenderTrack(recipe, track, mix, seed);
    // The echo comes first so that the fades and the peak level take its repeats into account.
    ApplyEcho(recipe.echo, mix);
    PcmEncoder::FadeEdges(mix, rate);
    PcmEncoder::Normalize(mix, recipe.gain);
    return mix;
}

void MusicRenderer::RenderTrack(const MusicRecipe& recipe, const MusicTrack& track, std::vector<float>& mix,
                                uint32_t& seed) const {
    auto instrument = recipe.instruments.find(track.instrument);
    if (instrument == recipe.instruments.end()) return;
    const Instrument& sound = instrument->second;
    const VoiceRenderer renderer(rate);
    // At tempo 120 with 4 steps per beat, a step lasts 60 / 480 = 0.125 seconds.
    const float stepSeconds = 60.0f / (recipe.tempo * static_cast<float>(track.stepsPerBeat));
    const auto steps = TrackSteps(recipe, track);
    for (size_t i = 0; i < steps.size(); ++i) {
        const PatternStep& step = *steps[i];
        if (step.kind != PatternStep::Kind::Notes && step.kind != PatternStep::Kind::Hit) continue;
        VoiceNote note;
        // The holds count in full and the gate shortens only the last step: a note with two holds
        // and a gate of 0.8 sounds for 2.8 steps.
        note.gate = (static_cast<float>(NoteSteps(steps, i) - 1) + sound.gate) * stepSeconds;
        note.velocity = step.velocity * track.gain;
        // Computed from the step index rather than summed up, so rounding to whole samples does
        // not build up over a song.
        const auto offset = static_cast<size_t>(static_cast<float>(i) * stepSeconds * static_cast<float>(rate));
        // A drum instrument ignores the written pitches and sounds once per step, even for a
        // chord.
        if (sound.drum || step.kind == PatternStep::Kind::Hit) {
            note.frequency = sound.drumFrequency;
            note.frequencyEnd = sound.drumFrequencyEnd;
            note.seed = ++seed;
            renderer.Render(sound.voice, note, mix, offset);
            continue;
        }
        for (int midi : step.notes) {
            note.frequency = PatternParser::NoteFrequency(static_cast<float>(midi + track.transpose));
            note.seed = ++seed;
            renderer.Render(sound.voice, note, mix, offset);
        }
    }
}

void MusicRenderer::ApplyEcho(const Echo& echo, std::vector<float>& mix) const {
    const auto delay = static_cast<size_t>(echo.delay * static_cast<float>(rate));
    // A delay of 0 would make the loop below read the wet sample it is computing; one as long as
    // the clip would never be heard.
    if (delay == 0 || echo.mix <= 0.0f || delay >= mix.size()) return;
    std::vector<float> wet(mix.size(), 0.0f);
    // Feeds the echo back into itself: with feedback 0.5, a single click returns at 1, 0.5 and
    // 0.25 after one, two and three delays, before echo.mix scales it.
    for (size_t n = delay; n < mix.size(); ++n) wet[n] = mix[n - delay] + echo.feedback * wet[n - delay];
    for (size_t n = 0; n < mix.size(); ++n) mix[n] += echo.mix * wet[n];
}

}  // namespace delvyn
