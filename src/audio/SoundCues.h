#pragma once
// The sounds the game's rules ask for: an effect by its base name (a random numbered variant), a
// weapon's hit and a status's own sound. The run and the town take one at construction; the
// shipped game plays the clips through the sound-effect catalogue (EffectSoundCues), the simulator
// and the benchmarks stay silent (SilentSoundCues), and tests record what was asked for.
#include <string_view>

#include "content/StatusType.h"
#include "content/WeaponType.h"

namespace delvyn {

class SoundCues {
public:
    virtual ~SoundCues() = default;

    // A random variant of baseName on a channel (its priority), after a delay in seconds.
    virtual void Play(std::string_view baseName, int channel, float delay) = 0;
    // A random hit of the weapon's set; the status's own sound (none for a status without one).
    virtual void WeaponHit(WeaponType weapon, int channel) = 0;
    virtual void Status(StatusType status, int channel) = 0;

    void Play(std::string_view baseName, int channel = 0) { Play(baseName, channel, 0.0f); }
    void WeaponHit(WeaponType weapon) { WeaponHit(weapon, 1); }
    void Status(StatusType status) { Status(status, 1); }
};

}  // namespace delvyn
