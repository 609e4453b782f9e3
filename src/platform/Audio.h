#pragma once
// Audio as the music player and the sound-effect channels use it: sources that play one built-in
// clip at a volume, now or after a delay, and report how far they have played. Clips are found by
// name; the desktop build loads the synthesised clips, headless runs keep only their lengths.
#include <memory>
#include <string>
#include <vector>

namespace delvyn {

class AudioSource {
public:
    virtual ~AudioSource() = default;
    // Puts a clip on the source (stopping what played); an unknown name leaves it without a clip.
    virtual void SetClip(const std::string& clipName) = 0;
    virtual const std::string& Clip() const = 0;
    virtual void SetVolume(float volume) = 0;  // 0..1
    virtual float Volume() const = 0;
    virtual void SetLoop(bool loop) = 0;
    virtual void Play() = 0;
    virtual void PlayDelayed(float seconds) = 0;
    virtual void Stop() = 0;
    virtual bool IsPlaying() const = 0;  // true from Play (or a pending delayed play) to the clip's end
    virtual float Time() const = 0;      // seconds played of the current clip
    virtual float ClipLength() const = 0;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    virtual std::unique_ptr<AudioSource> CreateSource() = 0;
    // Every built-in clip name, for lookups by containment ("Card_Place" finds "Card_Place_02").
    virtual const std::vector<std::string>& ClipNames() const = 0;
    virtual float ClipLength(const std::string& clipName) const = 0;  // 0 for unknown clips
    // Moves playback on; the frame loop calls it with real (unscaled) time.
    virtual void Advance(float unscaledDelta) = 0;
    // Real seconds until a delayed clip starts; negative when none waits to start.
    virtual double SecondsToNextStart() const = 0;
};

}  // namespace delvyn
