#pragma once
// Finishing touches and conversion of synthesised samples to 16-bit PCM.
#include <cstdint>
#include <vector>

namespace delvyn {

class PcmEncoder {
public:
    static constexpr float EDGE_FADE_SECONDS = 0.003f;

    // Scales so that the loudest sample sits at `peak` (0..1); silence stays silence.
    static void Normalize(std::vector<float>& samples, float peak);
    // Short fades at both ends so a clip never starts or stops with a click.
    static void FadeEdges(std::vector<float>& samples, int sampleRate);
    // Full scale is 32767; anything beyond is clamped rather than wrapped.
    static std::vector<int16_t> ToPcm16(const std::vector<float>& samples);
};

}  // namespace delvyn
