#pragma once
// Audio without a sound card: clips are names with lengths, sources keep time as the frame loop
// advances them, and every play is recorded so tests can check what was heard and when.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"

namespace delvyn {

class HeadlessAudioSource;

class HeadlessAudio : public AudioDevice {
public:
    struct PlayRecord {
        std::string clip;
        float volume;
        float delay;
    };

    void AddClip(const std::string& name, float lengthSeconds);
    std::unique_ptr<AudioSource> CreateSource() override;
    const std::vector<std::string>& ClipNames() const override { return names; }
    float ClipLength(const std::string& clipName) const override;
    void Advance(float unscaledDelta) override;
    double SecondsToNextStart() const override;

    const std::vector<PlayRecord>& Plays() const { return plays; }
    void ClearPlays() { plays.clear(); }

private:
    friend class HeadlessAudioSource;
    void Record(const std::string& clip, float volume, float delay) { plays.push_back({clip, volume, delay}); }
    void Forget(HeadlessAudioSource* source);

    std::map<std::string, float> lengths;
    std::vector<std::string> names;
    std::vector<HeadlessAudioSource*> sources;
    std::vector<PlayRecord> plays;
};

}  // namespace delvyn
