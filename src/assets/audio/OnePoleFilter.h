#pragma once
// One-pole low-pass and high-pass filters (6 dB an octave): gentle tone shaping for synthesised
// voices, cheap enough to run per sample with a moving cutoff.
namespace delvyn {

class OnePoleFilter {
public:
    enum class Mode { LowPass, HighPass };

    OnePoleFilter(Mode filterMode, float sampleRate) : mode(filterMode), rate(sampleRate) {}

    void SetCutoff(float hertz);
    float Process(float input) {
        low += coefficient * (input - low);
        return mode == Mode::LowPass ? low : input - low;
    }

private:
    Mode mode;
    float rate;
    float coefficient = 1.0f;
    float low = 0.0f;
};

}  // namespace delvyn
