#pragma once
// One SDL_mixer channel playing one clip at a time (see SdlAudioDevice). A song plays through
// the mixer's one music stream instead: the source holding a song owns the stream while it plays,
// and the game plays one song at a time.
#include <string>

#include <SDL_mixer.h>

#include "platform/Audio.h"

namespace delvyn {

class SdlAudioDevice;

class SdlAudioSource : public AudioSource {
public:
    SdlAudioSource(SdlAudioDevice& device, int channel);
    ~SdlAudioSource() override;

    void SetClip(const std::string& clipName) override;
    const std::string& Clip() const override { return clip; }
    void SetVolume(float value) override;
    float Volume() const override { return volume; }
    void SetLoop(bool value) override { loop = value; }
    void Play() override { PlayDelayed(0.0f); }
    void PlayDelayed(float seconds) override;
    void Stop() override;
    bool IsPlaying() const override { return playing; }
    float Time() const override { return time; }
    float ClipLength() const override { return length; }

    void Advance(float delta);
    // Seconds until a delayed play starts; negative when none is pending.
    double SecondsToStart() const { return playing && !started ? delay : -1.0; }
    void Orphan() { device = nullptr; }

private:
    void StartNow();
    bool OwnsStream() const;
    void Halt();

    SdlAudioDevice* device;
    int channel;
    Mix_Chunk* chunk = nullptr;
    Mix_Music* song = nullptr;
    std::string clip;
    float length = 0.0f;
    float volume = 1.0f;
    float time = 0.0f;
    float delay = 0.0f;
    bool loop = false;
    bool playing = false;
    bool started = false;
};

}  // namespace delvyn
