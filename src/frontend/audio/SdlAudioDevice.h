#pragma once
// Audio through SDL_mixer: each source owns one mixer channel and plays the built-in clips of the
// clip library. Delayed plays and play positions are kept here, advanced by the frame loop in
// real time. Needs Mix_OpenAudio; owned by the desktop front end.
#include <vector>

#include "frontend/audio/SoundClipLibrary.h"
#include "platform/Audio.h"

namespace delvyn {

class SdlAudioSource;

class SdlAudioDevice : public AudioDevice {
public:
    explicit SdlAudioDevice(SoundClipLibrary& library);
    ~SdlAudioDevice() override;

    std::unique_ptr<AudioSource> CreateSource() override;
    const std::vector<std::string>& ClipNames() const override { return names; }
    float ClipLength(const std::string& clipName) const override;
    void Advance(float unscaledDelta) override;
    double SecondsToNextStart() const override;

    SoundClipLibrary& Library() { return library; }
    std::vector<std::string> MusicNames() const;
    std::vector<std::string> EffectNames() const;

private:
    friend class SdlAudioSource;
    void Forget(SdlAudioSource* source);

    SoundClipLibrary& library;
    std::vector<std::string> names;
    std::vector<SdlAudioSource*> sources;
    int nextChannel = 0;
};

}  // namespace delvyn
