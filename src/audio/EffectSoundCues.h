#pragma once
// The shipped game's sound cues: each cue becomes a random variant from the sound-effect
// catalogue, played on the audio player. Built with the audio services, before the run and the
// town that take it; a World service.
#include "audio/SoundCues.h"

namespace delvyn {

class SoundEffectUtility;

class EffectSoundCues final : public SoundCues {
public:
    explicit EffectSoundCues(const SoundEffectUtility& effects) : sounds(effects) {}

    using SoundCues::Play;
    using SoundCues::Status;
    using SoundCues::WeaponHit;
    void Play(std::string_view baseName, int channel, float delay) override;
    void WeaponHit(WeaponType weapon, int channel) override;
    void Status(StatusType status, int channel) override;

private:
    const SoundEffectUtility& sounds;
};

}  // namespace delvyn
