/*
 * Forwards cues to the sound catalogue, first turning a weapon or status into the word used as
 * base name; a status with an empty word plays nothing.
 */
#include "audio/EffectSoundCues.h"

#include "audio/SoundEffectUtility.h"

namespace delvyn {

void EffectSoundCues::Play(std::string_view baseName, int channel, float delay) {
    sounds.PlayRandom(baseName, channel, delay);
}

void EffectSoundCues::WeaponHit(WeaponType weapon, int channel) {
    sounds.PlayRandom(SoundEffectUtility::WeaponWord(weapon), channel);
}

void EffectSoundCues::Status(StatusType status, int channel) {
    const std::string_view word = SoundEffectUtility::StatusWord(status);
    if (!word.empty()) sounds.PlayRandom(word, channel);
}

}  // namespace delvyn
