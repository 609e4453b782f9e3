#pragma once
// Sound cues that remember what was asked for, in order: "Name" for an effect by base name,
// "hit:Sword" for a weapon's hit, "status:Fire" for a status sound (the catalogue's words).
#include <functional>
#include <string>
#include <vector>

#include "audio/SoundCues.h"
#include "audio/SoundEffectUtility.h"

namespace delvyn::test {

class RecordingSoundCues final : public SoundCues {
public:
    struct Cue {
        std::string name;
        int channel = 0;
        float delay = 0.0f;
    };

    using SoundCues::Play;
    using SoundCues::Status;
    using SoundCues::WeaponHit;
    void Play(std::string_view baseName, int channel, float delay) override {
        Record({std::string(baseName), channel, delay});
    }
    void WeaponHit(WeaponType weapon, int channel) override {
        Record({"hit:" + std::string(SoundEffectUtility::WeaponWord(weapon)), channel, 0.0f});
    }
    void Status(StatusType status, int channel) override {
        Record({"status:" + std::string(SoundEffectUtility::StatusWord(status)), channel, 0.0f});
    }

    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Cue& cue : cues) names.push_back(cue.name);
        return names;
    }
    int Count(std::string_view name) const {
        int count = 0;
        for (const Cue& cue : cues) count += cue.name == name;
        return count;
    }

    std::vector<Cue> cues;
    // Told of each cue as it comes, for tests that keep their own record.
    std::function<void(const Cue&)> onCue;

private:
    void Record(Cue cue) {
        if (onCue) onCue(cue);
        cues.push_back(std::move(cue));
    }
};

}  // namespace delvyn::test
