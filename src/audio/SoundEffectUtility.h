#pragma once
// The catalogue of effect clips, found by name. One base name covers its numbered variants
// ("Door_Open" covers "Door_Open_01", "Door_Open_02"), and callers ask for a random variant.
// Matching is case-sensitive. A World service.
#include <string>
#include <string_view>
#include <vector>

#include "content/StatusType.h"
#include "content/WeaponType.h"

namespace delvyn {

class Random;

// The rune kinds whose activation has a sound of its own, by the rune's meaning.
enum class RuneSound {
    Regeneration,
    RestBoost,
    ElementalShield,
    GlassCannon,
    Invisibility,
    LifeSteal,
    Mirror,
    Nimble,
    Spikes,
    WeakSpot,
    None
};

class SoundEffectUtility {
public:
    SoundEffectUtility(std::vector<std::string> effectClips, Random& random);
    static SoundEffectUtility& Instance();

    // The clips whose name equals (exact) or contains baseKey; one of them uniformly at random,
    // or "" when there is none.
    std::string GetRandomKeyByBaseKey(std::string_view baseKey, bool exact = false) const;
    // The first clip named key, or null.
    const std::string* GetSFXByKey(std::string_view key) const;
    std::string GetWeaponEffectKeyByType(WeaponType wType) const;
    // "" for status None (and any other type without a sound).
    std::string GetStatusSoundByKey(StatusType sType) const;
    std::string GetRuneSoundByType(RuneSound rType) const;

    // A random "Generic_Button" on channel 4; a random "Card_Flip1" on channel 0.
    void PlayClickSound() const;
    void PlayCardFlipSound() const;
    // A random variant of baseKey on a channel, after a delay.
    void PlayRandom(std::string_view baseKey, int priority, float delay = 0.0f, bool exact = false) const;

    const std::vector<std::string>& SoundEffects() const { return soundEffects; }
    void SetSoundEffects(std::vector<std::string> clips) { soundEffects = std::move(clips); }

    static std::string_view WeaponWord(WeaponType wType);
    static std::string_view StatusWord(StatusType sType);
    static std::string_view RuneWord(RuneSound rType);

private:
    std::vector<std::string> soundEffects;
    Random& random;
};

}  // namespace delvyn
