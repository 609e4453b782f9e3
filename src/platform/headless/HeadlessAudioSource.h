/*
 * Holds the playback state of one source: a clip, its position and the delay still to wait. Play
 * is a delayed play of zero seconds, and only Advance moves time on.
 */
#pragma once
#include <string>

#include "platform/Audio.h"

namespace delvyn {

class HeadlessAudio;

class HeadlessAudioSource : public AudioSource {
public:
    explicit HeadlessAudioSource(HeadlessAudio& device);
    ~HeadlessAudioSource() override;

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
    // Gives -1 both when stopped and when already sounding, so zero never means waiting.
    double SecondsToStart() const { return playing && delay > 0.0f ? delay : -1.0; }
    void Orphan() { device = nullptr; }

private:
    // Not owned. Null after Orphan, so the source checks it before each use.
    HeadlessAudio* device;
    std::string clip;
    float length = 0.0f;
    float volume = 1.0f;
    float time = 0.0f;
    float delay = 0.0f;
    bool loop = false;
    bool playing = false;
};

}  // namespace delvyn
