#pragma once
// Sound cues that play nothing: the simulator and the benchmarks play runs without a sound device
// and without spending the presentation's rolls on variant picks.
#include "audio/SoundCues.h"

namespace delvyn {

class SilentSoundCues final : public SoundCues {
public:
    using SoundCues::Play;
    using SoundCues::Status;
    using SoundCues::WeaponHit;
    void Play(std::string_view, int, float) override {}
    void WeaponHit(WeaponType, int) override {}
    void Status(StatusType, int) override {}
};

}  // namespace delvyn
