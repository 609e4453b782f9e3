/*
 * Three independent passes over float samples: scaling to a peak and fading the edges work in
 * place, and the last one builds a new 16-bit buffer.
 */
#include "assets/audio/PcmEncoder.h"

#include <algorithm>
#include <cmath>

namespace delvyn {

void PcmEncoder::Normalize(std::vector<float>& samples, float peak) {
    float loudest = 0.0f;
    for (float s : samples) loudest = std::max(loudest, std::abs(s));
    // Near-silence would make the scale enormous, so it stays as it is.
    if (loudest <= 1e-9f || !std::isfinite(loudest)) return;
    const float scale = std::clamp(peak, 0.0f, 1.0f) / loudest;
    for (float& s : samples) s *= scale;
}

void PcmEncoder::FadeEdges(std::vector<float>& samples, int sampleRate) {
    // Capped at half the clip so the two fades never overlap; 22050 Hz gives 66 samples.
    const size_t fade = std::min(samples.size() / 2,
                                 static_cast<size_t>(EDGE_FADE_SECONDS * static_cast<float>(sampleRate)));
    for (size_t i = 0; i < fade; ++i) {
        const float level = static_cast<float>(i) / static_cast<float>(fade);
        samples[i] *= level;
        samples[samples.size() - 1 - i] *= level;
    }
}

std::vector<int16_t> PcmEncoder::ToPcm16(const std::vector<float>& samples) {
    std::vector<int16_t> pcm;
    pcm.reserve(samples.size());
    for (float s : samples) {
        // NaN and infinity have no usable lround result, so they become 0.
        const float clamped = std::isfinite(s) ? std::clamp(s, -1.0f, 1.0f) : 0.0f;
        pcm.push_back(static_cast<int16_t>(std::lround(clamped * 32767.0f)));
    }
    return pcm;
}

}  // namespace delvyn
