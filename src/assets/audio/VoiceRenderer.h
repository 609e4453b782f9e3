#pragma once
// Renders one note of a SynthVoice into a sample buffer: oscillator (with optional phase
// modulation, vibrato and unison), ADSR envelope, pitch sweep and moving one-pole filters.
// Effect layers and music notes are both made of these.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "assets/audio/SoundRecipe.h"

namespace delvyn {

struct VoiceNote {
    float frequency = 440.0f;
    float frequencyEnd = 0.0f;  // 0: no sweep
    float gate = 0.1f;          // seconds before the release starts
    float velocity = 1.0f;
    uint32_t seed = 1;
};

class VoiceRenderer {
public:
    explicit VoiceRenderer(int sampleRate) : rate(sampleRate) {}

    // Adds the note to `out` from sample `offset`; whatever falls past the end is dropped.
    void Render(const SynthVoice& voice, const VoiceNote& note, std::vector<float>& out, size_t offset) const;

    // The envelope's level `t` seconds into a note whose gate closes after `gate` seconds.
    static float EnvelopeLevel(const Envelope& envelope, float t, float gate);
    // Seconds the note sounds in all: the gate plus the release.
    static float NoteSeconds(const SynthVoice& voice, const VoiceNote& note) { return note.gate + voice.envelope.release; }

private:
    int rate;
};

}  // namespace delvyn
