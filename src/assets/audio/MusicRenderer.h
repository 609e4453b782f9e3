#pragma once
// Renders a music recipe: every track walks its patterns step by step and plays its instrument
// for each note, chord or drum hit (held steps lengthen a note); the tracks are mixed, given an
// echo for space and peak-normalised.
#include <vector>

#include "assets/audio/SoundRecipe.h"

namespace delvyn {

class MusicRenderer {
public:
    explicit MusicRenderer(int sampleRate) : rate(sampleRate) {}

    std::vector<float> Render(const MusicRecipe& recipe) const;

    // Length of the rendered clip in seconds: the steps plus the tail.
    static float Seconds(const MusicRecipe& recipe);

private:
    void RenderTrack(const MusicRecipe& recipe, const MusicTrack& track, std::vector<float>& mix, uint32_t& seed) const;
    void ApplyEcho(const Echo& echo, std::vector<float>& mix) const;

    int rate;
};

}  // namespace delvyn
