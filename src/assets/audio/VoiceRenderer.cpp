/*
 * Synthesises a note sample by sample and adds it to a buffer that may already hold other notes.
 * Render builds a stack of oscillators, then for each sample works out the current pitch, sums the
 * stack, filters the sum, scales it by gain and envelope and moves the sweeps on. Phases are
 * counted in turns from 0 to 1, not in radians. One noise source, seeded from the note, serves
 * both the set-up of the stack and the noise waveform, so the order of its draws is part of the
 * sound.
 */
#include "assets/audio/VoiceRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "assets/audio/NoiseSource.h"
#include "assets/audio/OnePoleFilter.h"

namespace delvyn {

namespace {

constexpr float TWO_PI = 2.0f * std::numbers::pi_v<float>;
constexpr int FILTER_UPDATE_SAMPLES = 16;

// Smooths the jump of a saw or square edge over one sample (PolyBLEP), which keeps high notes
// from folding back as harsh aliases at the game's modest sample rate.
float PolyBlep(float t, float dt) {
    // Just after the edge the correction rises from -1 to 0, and just before it from 0 to 1.
    // Subtracted from a saw, it brings both sides of the jump to 0 instead of -1 and 1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Wrap(float phase) { return phase - std::floor(phase); }

// One oscillator of a unison stack.
struct Oscillator {
    float phase = 0.0f;
    float ratio = 1.0f;  // detune factor
    float held = 0.0f;   // noise: the value held until the phase wraps
};

float OscillatorSample(const SynthVoice& voice, const Oscillator& osc, float increment, float modulation) {
    const float t = Wrap(osc.phase + modulation);
    // The cap at half a turn keeps PolyBlep's two ranges, before and after the edge, from
    // overlapping.
    const float dt = std::min(increment, 0.5f);
    switch (voice.wave) {
        case Waveform::Sine: return std::sin(TWO_PI * t);
        case Waveform::Triangle: return 1.0f - 4.0f * std::abs(t - 0.5f);
        case Waveform::Saw: return 2.0f * t - 1.0f - PolyBlep(t, dt);
        case Waveform::Square: {
            const float naive = t < voice.duty ? 1.0f : -1.0f;
            // The second correction belongs to the falling edge, so the phase is shifted to read 0
            // there: with duty 0.25, t = 0.25 gives Wrap(1.0) = 0.
            return naive + PolyBlep(t, dt) - PolyBlep(Wrap(t + 1.0f - voice.duty), dt);
        }
        case Waveform::Noise: return osc.held;
    }
    return 0.0f;
}

// Advances an oscillator's phase; a noise oscillator draws a new value each time it wraps.
void Advance(const SynthVoice& voice, Oscillator& osc, float increment, NoiseSource& noise) {
    osc.phase += increment;
    if (osc.phase >= 1.0f) {
        // Taking off the floor rather than 1 also handles increments of more than a full turn.
        osc.phase -= std::floor(osc.phase);
        if (voice.wave == Waveform::Noise) osc.held = noise.NextSigned();
    }
}

// The factor to multiply by after each sample to get from one value to the other: 400 to 100 over
// 2 samples gives 0.5, hence 400, 200, 100. An end of 0 means no sweep, and the factor 1 holds the
// value still.
float SweepRatio(float from, float to, size_t samples) {
    if (to <= 0.0f || from <= 0.0f || samples == 0) return 1.0f;
    return std::pow(to / from, 1.0f / static_cast<float>(samples));
}

std::vector<Oscillator> MakeUnison(const SynthVoice& voice, NoiseSource& noise) {
    std::vector<Oscillator> stack(static_cast<size_t>(std::max(voice.unison, 1)));
    for (size_t i = 0; i < stack.size(); ++i) {
        // Spreads the stack evenly from -1 to 1, so three oscillators get -1, 0 and 1. A single
        // one stays in tune, and its own case avoids dividing by zero.
        const float spread = stack.size() == 1
                                 ? 0.0f
                                 : -1.0f + 2.0f * static_cast<float>(i) / static_cast<float>(stack.size() - 1);
        stack[i].ratio = std::pow(2.0f, spread * voice.detune / 1200.0f);
        // Random starting phases keep stacked oscillators from beginning in step; a lone one
        // starts at 0.
        stack[i].phase = stack.size() == 1 ? 0.0f : noise.NextUnit();
        stack[i].held = noise.NextSigned();
    }
    return stack;
}

}  // namespace

// The release falls along a square curve from the level reached when the gate closes, which need
// not be the sustain level. With attack 0.2 and gate 0.1 that level is 0.5, and halfway through
// the release it is 0.5 * 0.25 = 0.125.
float VoiceRenderer::EnvelopeLevel(const Envelope& envelope, float t, float gate) {
    auto attackDecaySustain = [&](float time) {
        if (time < envelope.attack) return time / envelope.attack;
        const float intoDecay = time - envelope.attack;
        if (intoDecay < envelope.decay) return 1.0f - (1.0f - envelope.sustain) * (intoDecay / envelope.decay);
        return envelope.sustain;
    };
    if (t < 0.0f) return 0.0f;
    if (t < gate) return attackDecaySustain(t);
    if (envelope.release <= 0.0f) return 0.0f;
    const float intoRelease = (t - gate) / envelope.release;
    if (intoRelease >= 1.0f) return 0.0f;
    const float remaining = 1.0f - intoRelease;
    return attackDecaySustain(gate) * remaining * remaining;
}

void VoiceRenderer::Render(const SynthVoice& voice, const VoiceNote& note, std::vector<float>& out, size_t offset) const {
    // The offset check also protects the unsigned subtraction out.size() - offset below from
    // wrapping round.
    if (offset >= out.size() || note.frequency <= 0.0f) return;
    const float sampleRate = static_cast<float>(rate);
    const size_t total = std::min(static_cast<size_t>(NoteSeconds(voice, note) * sampleRate), out.size() - offset);
    NoiseSource noise(note.seed);
    std::vector<Oscillator> stack = MakeUnison(voice, noise);
    Oscillator modulator;

    float frequency = note.frequency;
    const float frequencyStep = SweepRatio(note.frequency, note.frequencyEnd, total);
    OnePoleFilter lowpass(OnePoleFilter::Mode::LowPass, sampleRate);
    OnePoleFilter highpass(OnePoleFilter::Mode::HighPass, sampleRate);
    float lowCutoff = voice.lowpass;
    float highCutoff = voice.highpass;
    const float lowStep = SweepRatio(voice.lowpass, voice.lowpassEnd, total);
    const float highStep = SweepRatio(voice.highpass, voice.highpassEnd, total);
    // Dividing by the square root of the stack size keeps a wide unison from growing much louder:
    // four oscillators are summed at half gain.
    const float stackGain = voice.gain * note.velocity / std::sqrt(static_cast<float>(stack.size()));

    for (size_t i = 0; i < total; ++i) {
        const float t = static_cast<float>(i) / sampleRate;
        // The cutoffs sweep on every sample but reach the filters only every 16th. Sample 0 is one
        // of those, so an active filter has its cutoff before its first Process call.
        if (i % FILTER_UPDATE_SAMPLES == 0) {
            if (lowCutoff > 0.0f) lowpass.SetCutoff(lowCutoff);
            if (highCutoff > 0.0f) highpass.SetCutoff(highCutoff);
        }
        // Vibrato bends a copy, so it does not build up in the swept frequency.
        float current = frequency;
        if (voice.vibratoDepth > 0.0f && voice.vibratoRate > 0.0f) {
            current *= std::pow(2.0f, voice.vibratoDepth / 12.0f * std::sin(TWO_PI * voice.vibratoRate * t));
        }
        float modulation = 0.0f;
        if (voice.fmRatio > 0.0f && voice.fmIndex > 0.0f) {
            // fmIndex is a depth in radians; dividing by TWO_PI turns it into the turns that
            // phases are counted in.
            modulation = voice.fmIndex / TWO_PI * std::sin(TWO_PI * modulator.phase);
            modulator.phase = Wrap(modulator.phase + current * voice.fmRatio / sampleRate);
        }
        float sample = 0.0f;
        for (auto& osc : stack) {
            const float increment = current * osc.ratio / sampleRate;
            sample += OscillatorSample(voice, osc, increment, modulation);
            Advance(voice, osc, increment, noise);
        }
        if (lowCutoff > 0.0f) sample = lowpass.Process(sample);
        if (highCutoff > 0.0f) sample = highpass.Process(sample);
        out[offset + i] += sample * stackGain * EnvelopeLevel(voice.envelope, t, note.gate);
        frequency *= frequencyStep;
        lowCutoff *= lowStep;
        highCutoff *= highStep;
    }
}

}  // namespace delvyn
