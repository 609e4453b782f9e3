/*
 * Finds effect clips by name and plays a random one that fits. The weapon, status and rune lookups
 * first turn an enum value into a word and then pass it to the same random search that PlayRandom
 * uses. The playing methods go through PlayRandom, which needs a current World holding an
 * AudioPlayerController and otherwise does nothing. The clip list and the Random reference are the
 * shared state, so each pick that has a candidate advances that generator.
 */
#include "audio/SoundEffectUtility.h"

#include "audio/AudioPlayerController.h"
#include "platform/Random.h"
#include "platform/World.h"

namespace delvyn {

SoundEffectUtility::SoundEffectUtility(std::vector<std::string> clips, Random& r)
    : soundEffects(std::move(clips)), random(r) {}

SoundEffectUtility& SoundEffectUtility::Instance() { return delvyn::Instance<SoundEffectUtility>(); }

std::string SoundEffectUtility::GetRandomKeyByBaseKey(std::string_view baseKey, bool exact) const {
    std::vector<const std::string*> candidates;
    for (const std::string& clip : soundEffects) {
        // The contained form matches anywhere in the name, not just at its start, so "Card_Flip1"
        // would also take in "Card_Flip10".
        const bool matches = exact ? clip == baseKey : clip.find(baseKey) != std::string::npos;
        if (matches) candidates.push_back(&clip);
    }
    if (candidates.empty()) return {};
    // The upper bound is exclusive: with three candidates the pick is 0, 1 or 2. A name listed
    // twice counts as two candidates and is twice as likely. The empty case has to return first,
    // as there would be no index to draw.
    const int pick = random.Range(0, static_cast<int>(candidates.size()));
    return *candidates[static_cast<size_t>(pick)];
}

const std::string* SoundEffectUtility::GetSFXByKey(std::string_view key) const {
    for (const std::string& clip : soundEffects) {
        // The pointer leads into soundEffects, so it must not be kept across SetSoundEffects.
        if (clip == key) return &clip;
    }
    return nullptr;
}

std::string_view SoundEffectUtility::WeaponWord(WeaponType wType) {
    switch (wType) {
        case WeaponType::Sword: return "Sword";
        case WeaponType::Axe: return "Axe";
        case WeaponType::Daggers: return "Dagger";
        case WeaponType::Bow: return "Arrow";
        case WeaponType::None:
        case WeaponType::Hammer:
        case WeaponType::Staff: break;
    }
    // Hammer, Staff and None share this word, so unlike the status and rune words this one is
    // never empty and needs no check in the caller.
    return "Blunt";
}

std::string_view SoundEffectUtility::StatusWord(StatusType sType) {
    switch (sType) {
        case StatusType::Fire: return "Fire";
        case StatusType::Frost: return "Ice";
        case StatusType::Stun: return "Stun";
        case StatusType::Shock: return "Shock";
        case StatusType::Poison:
        case StatusType::Water:
        case StatusType::Bleed: return "Poison";
        case StatusType::None: break;
    }
    return {};
}

std::string_view SoundEffectUtility::RuneWord(RuneSound rType) {
    switch (rType) {
        case RuneSound::Regeneration: return "Regeneration";
        case RuneSound::RestBoost: return "Re_Boost";
        case RuneSound::ElementalShield: return "Elemental_Shield";
        case RuneSound::GlassCannon: return "Glass_Cannon";
        case RuneSound::Invisibility: return "Invisibility";
        case RuneSound::LifeSteal: return "LifeSteal";
        case RuneSound::Mirror: return "Mirror";
        case RuneSound::Nimble: return "Nimble";
        case RuneSound::Spikes: return "Spikes";
        case RuneSound::WeakSpot: return "Weak_Spot";
        case RuneSound::None: break;
    }
    return {};
}

std::string SoundEffectUtility::GetWeaponEffectKeyByType(WeaponType wType) const {
    return GetRandomKeyByBaseKey(WeaponWord(wType));
}

std::string SoundEffectUtility::GetStatusSoundByKey(StatusType sType) const {
    const std::string_view word = StatusWord(sType);
    // An empty word is contained in every name, so without this check a type with no sound would
    // get a random clip from the whole list.
    return word.empty() ? std::string() : GetRandomKeyByBaseKey(word);
}

std::string SoundEffectUtility::GetRuneSoundByType(RuneSound rType) const {
    const std::string_view word = RuneWord(rType);
    return word.empty() ? std::string() : GetRandomKeyByBaseKey(word);
}

void SoundEffectUtility::PlayRandom(std::string_view baseKey, int priority, float delay, bool exact) const {
    World* world = World::Current();
    AudioPlayerController* audio = world ? world->TryGet<AudioPlayerController>() : nullptr;
    if (!audio) return;
    // Drawn only once a player is known to exist, so a call without audio leaves the random
    // sequence untouched.
    const std::string key = GetRandomKeyByBaseKey(baseKey, exact);
    if (!key.empty()) audio->PlaySFX(key, priority, delay);
}

void SoundEffectUtility::PlayClickSound() const { PlayRandom("Generic_Button", 4); }

void SoundEffectUtility::PlayCardFlipSound() const { PlayRandom("Card_Flip1", 0); }

}  // namespace delvyn
