#pragma once
// The music player and the sound-effect channels. Music: each screen hands over a list of song
// names; a song is picked at random, fades out during its last seconds and the next fades in; a
// new list waits for the current song to fade out. Effects: a small set of channels numbered
// from 0, where a sound takes the first free channel from its priority up, or cuts off the sound
// on its priority channel when all of those are busy. Both volumes persist. A World service;
// Update runs once a frame with the frame's real duration.
#include <memory>
#include <string>
#include <vector>

#include "platform/Audio.h"
#include "platform/Settings.h"

namespace delvyn {

class Random;

class AudioPlayerController {
public:
    static constexpr const char* BGMUSIC_VOLUME_ADJUSTMENT = "BGMUSIC_VOLUME_ADJUSTMENT";
    static constexpr const char* SFXMUSIC_VOLUME_ADJUSTMENT = "SFXMUSIC_VOLUME_ADJUSTMENT";
    static constexpr float DEFAULT_BG_VOLUME = 0.4f;
    static constexpr float DEFAULT_SFX_VOLUME = 0.7f;
    static constexpr int SFX_CHANNELS = 8;             // callers use 0 to 5
    static constexpr float FADE_RATE = 0.5f;           // of the music volume per second
    static constexpr float FADE_OUT_REMAINING = 5.0f;  // seconds of a song left when it starts to fade
    static constexpr float END_FADE_FLOOR = 0.05f;     // of the music volume: the song is gone
    static constexpr float FORCED_FADE_FLOOR = 0.1f;   // ... when a new list replaces it
    static constexpr float FADE_IN_START = 0.1f;       // of the music volume: where a new song starts

    // musicClips: every music clip of the game. The effect channels start at full volume.
    AudioPlayerController(AudioDevice& device, KeyValueStore& settings, Random& random,
                          std::vector<std::string> musicClips);
    ~AudioPlayerController();
    AudioPlayerController(const AudioPlayerController&) = delete;
    AudioPlayerController& operator=(const AudioPlayerController&) = delete;

    static AudioPlayerController& Instance();

    // Records each channel's own volume and applies the stored volumes.
    void Start();
    void Update(float deltaSeconds);
    // Real seconds until Update next has work: 0 while the music fades, the start of the next
    // fade or of a delayed effect otherwise, negative when nothing is coming.
    double SecondsToNextStep() const;

    // Music.
    void LoadPlayerWithSongList(std::vector<std::string> songList);
    void ChangeBGMusicVolume(float change);
    float GetBGMusicVolume() const { return bgVolumeAdjustment; }

    // Effects.
    void PlaySFX(const std::string& key, int priority, float timedDelay = 0.0f);
    void ChangeSFXVolume(float change);
    float GetSFXVolume() const { return sfxVolumeAdjustment; }

    // Moves both sides onto another device (the desktop's mixer replaces the silent start-up one);
    // the current song restarts there.
    void SetDevice(AudioDevice& newDevice, std::vector<std::string> musicClips);

    AudioSource& Music() const { return *bgMusic1; }
    AudioSource& Channel(int index) const { return *sfxAudioSources.at(static_cast<size_t>(index)); }
    int ChannelCount() const { return static_cast<int>(sfxAudioSources.size()); }
    const std::vector<std::string>& CurrentSongList() const { return currentSongList; }
    const std::vector<std::string>& StaticClips() const { return staticClips; }
    bool ForceFade() const { return forceFade; }
    bool IsFaded() const { return isFaded; }
    // The channel's own volume as recorded at start.
    float StartVolume(int index) const { return startSFXAudioVolumes.at(static_cast<size_t>(index)); }

private:
    void CreateSources();
    void StepMusic(float dt);
    void PlayNextSong();
    void ApplySFXVolume();

    AudioDevice* device;
    KeyValueStore& settings;
    Random& random;
    std::unique_ptr<AudioSource> bgMusic1;
    std::vector<std::unique_ptr<AudioSource>> sfxAudioSources;
    std::vector<float> startSFXAudioVolumes;
    std::vector<std::string> staticClips;
    std::vector<std::string> currentSongList;
    bool forceFade = false;
    bool isFaded = false;
    float bgVolumeAdjustment = 0.7f;
    float sfxVolumeAdjustment = 1.0f;
};

}  // namespace delvyn
