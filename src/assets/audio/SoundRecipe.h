#pragma once
// The recipes from which every built-in sound effect and music track is synthesised. They are
// read from assets/audio/ by RecipeParser and rendered by Synthesizer and MusicRenderer at build
// time, so the game itself only ever loads finished clips.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "assets/audio/PatternStep.h"

namespace delvyn {

enum class Waveform { Sine, Square, Saw, Triangle, Noise };

// Attack, decay and release in seconds; sustain as a level 0..1.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.05f;
};

// One sound source with its shaping: what both effect layers and music instruments are made of.
struct SynthVoice {
    Waveform wave = Waveform::Sine;
    float gain = 1.0f;
    float duty = 0.5f;  // square waves: the share of the period spent high
    Envelope envelope;
    float lowpass = 0.0f;     // Hz; 0 leaves the sound unfiltered
    float lowpassEnd = 0.0f;  // Hz the low-pass cutoff glides to; 0 keeps it still
    float highpass = 0.0f;
    float highpassEnd = 0.0f;
    float fmRatio = 0.0f;  // sine phase modulation at frequency x ratio; 0 is off
    float fmIndex = 0.0f;
    float vibratoRate = 0.0f;   // Hz
    float vibratoDepth = 0.0f;  // semitones
    int unison = 1;             // copies spread over `detune` cents
    float detune = 0.0f;
};

// A layer of an effect: one voice started at `start` and sounding for `length` seconds.
struct SoundLayer {
    SynthVoice voice;
    float frequency = 440.0f;
    float frequencyEnd = 0.0f;  // pitch sweep target; 0 keeps the pitch
    float start = 0.0f;
    float length = 0.0f;     // 0: until the end of the sound
    int repeat = 1;          // the layer sounds this many times...
    float every = 0.0f;      // ...this many seconds apart,
    float pitchStep = 0.0f;  // each time this many semitones higher,
    float gainStep = 1.0f;   // and this much louder (below 1: softer).
};

struct SoundRecipe {
    std::string name;
    float duration = 0.5f;
    float gain = 0.8f;  // peak level of the finished clip, 0..1 of full scale
    int variants = 2;
    bool exact = false;           // also write a clip named exactly `name`
    float pitchVariance = 0.05f;  // each variant's pitch differs by up to this share
    uint32_t seed = 1;
    std::vector<SoundLayer> layers;
};

struct Instrument {
    SynthVoice voice;
    // Drums sound at their own pitch (sweeping to `drumFrequencyEnd`) whatever the pattern says.
    bool drum = false;
    float drumFrequency = 0.0f;
    float drumFrequencyEnd = 0.0f;
    // Share of a step a note sounds before its release starts; held notes add whole steps.
    float gate = 0.9f;
};

struct MusicTrack {
    std::string instrument;
    float gain = 1.0f;
    int transpose = 0;  // semitones
    int stepsPerBeat = 2;
    std::vector<std::string> patterns;  // names of patterns played one after the other
};

struct Echo {
    float delay = 0.0f;  // seconds; 0 is off
    float feedback = 0.0f;
    float mix = 0.0f;
};

struct MusicRecipe {
    std::string name;
    float tempo = 100.0f;  // beats a minute
    float gain = 0.8f;
    float tail = 2.0f;   // seconds left after the last step for releases and echoes
    int sampleRate = 0;  // 0: the book's; dark, muffled tracks may keep fewer samples
    uint32_t seed = 1;
    Echo echo;
    std::map<std::string, Instrument> instruments;
    std::map<std::string, std::vector<PatternStep>> patterns;
    std::vector<MusicTrack> tracks;
};

struct RecipeBook {
    int sampleRate = 22050;
    std::vector<SoundRecipe> sounds;
    std::vector<MusicRecipe> music;
};

}  // namespace delvyn
