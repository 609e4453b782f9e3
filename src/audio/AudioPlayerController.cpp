/*
 * Runs one music source and a fixed set of effect channels on an exchangeable AudioDevice. Two
 * flags drive the music: forceFade while a new list pushes the old song out, and isFaded while the
 * next song rises. StepMusic moves the volume a little on each Update and calls PlayNextSong at
 * the bottom of a fade. Effect channels keep a base volume apart from the user's setting, and what
 * is heard is the product of both. Start should run before volumes are changed, because it records
 * those base volumes.
 */
#include "audio/AudioPlayerController.h"

#include <algorithm>

#include "platform/Random.h"
#include "platform/World.h"

namespace delvyn {

AudioPlayerController::AudioPlayerController(AudioDevice& d, KeyValueStore& store, Random& r,
                                             std::vector<std::string> musicClips)
    : device(&d), settings(store), random(r), staticClips(std::move(musicClips)) {
    CreateSources();
    startSFXAudioVolumes.assign(sfxAudioSources.size(), 1.0f);
}

AudioPlayerController::~AudioPlayerController() = default;

AudioPlayerController& AudioPlayerController::Instance() { return delvyn::Instance<AudioPlayerController>(); }

void AudioPlayerController::CreateSources() {
    bgMusic1 = device->CreateSource();
    sfxAudioSources.clear();
    for (int i = 0; i < SFX_CHANNELS; ++i) sfxAudioSources.push_back(device->CreateSource());
}

// The base volumes are read before ChangeSFXVolume scales the sources; the other way round the
// setting would be counted twice.
void AudioPlayerController::Start() {
    startSFXAudioVolumes.clear();
    for (const auto& source : sfxAudioSources) startSFXAudioVolumes.push_back(source->Volume());
    ChangeSFXVolume(settings.GetFloat(SFXMUSIC_VOLUME_ADJUSTMENT, DEFAULT_SFX_VOLUME));
    ChangeBGMusicVolume(settings.GetFloat(BGMUSIC_VOLUME_ADJUSTMENT, DEFAULT_BG_VOLUME));
}

void AudioPlayerController::Update(float deltaSeconds) {
    device->Advance(deltaSeconds);
    StepMusic(deltaSeconds);
}

// A song with 10 seconds left starts to fade in 5. A clip that is set but no longer playing gives
// 0, so the next Update can replace it at once.
double AudioPlayerController::SecondsToNextStep() const {
    if (forceFade || isFaded) return 0.0;
    double best = device->SecondsToNextStart();
    const AudioSource& music = *bgMusic1;
    if (!music.Clip().empty()) {
        const double remaining = music.IsPlaying() ? music.ClipLength() - music.Time() : 0.0;
        const double fadeIn = std::max(0.0, remaining - FADE_OUT_REMAINING);
        // A negative value from the device means no delayed start is pending, so it must not win
        // the minimum.
        best = best < 0.0 ? fadeIn : std::min(best, fadeIn);
    }
    return best;
}

// ---- music ----

void AudioPlayerController::StepMusic(float dt) {
    // Rates and floors are scaled by the music volume, so a fade takes equally long at any setting
    // above 0. At 0.4 the volume drops 0.2 a second and reaches the floor of 0.02 after about 1.9
    // seconds.
    const float a = bgVolumeAdjustment;
    AudioSource& music = *bgMusic1;
    const bool clipSet = !music.Clip().empty();
    // A clip that has ended (a long stall, say) counts as having nothing left.
    const float remaining = music.IsPlaying() ? music.ClipLength() - music.Time() : 0.0f;
    if (clipSet && !isFaded && !forceFade && remaining < FADE_OUT_REMAINING) {
        const float volume = music.Volume() - FADE_RATE * a * dt;
        if (volume <= END_FADE_FLOOR * a) {
            music.SetVolume(FADE_IN_START * a);
            isFaded = true;
            PlayNextSong();
        } else {
            music.SetVolume(volume);
        }
    } else if (forceFade) {
        const float volume = music.Volume() - FADE_RATE * a * dt;
        if (volume <= FORCED_FADE_FLOOR * a) {
            music.SetVolume(FADE_IN_START * a);
            forceFade = false;
            isFaded = true;
            PlayNextSong();
        } else {
            music.SetVolume(volume);
        }
    }
    // Tested separately from the fade-outs, so a new song takes its first step up in the same
    // update that started it. While isFaded is set, the end-of-song fade is held back, even for a
    // very short song.
    if (isFaded) {
        const float volume = music.Volume() + FADE_RATE * a * dt;
        if (volume >= a) {
            music.SetVolume(a);
            isFaded = false;
        } else {
            music.SetVolume(volume);
        }
    }
}

void AudioPlayerController::PlayNextSong() {
    if (currentSongList.empty()) return;
    const int index = random.Range(0, static_cast<int>(currentSongList.size()));
    const std::string& song = currentSongList[static_cast<size_t>(index)];
    std::string clip;
    // Songs are matched by substring and the first hit in staticClips wins, so the order of the
    // clips matters when one name contains another.
    for (const std::string& name : staticClips) {
        if (name.find(song) != std::string::npos) {
            clip = name;
            break;
        }
    }
    bgMusic1->SetClip(clip);
    bgMusic1->Play();
}

void AudioPlayerController::LoadPlayerWithSongList(std::vector<std::string> songList) {
    currentSongList = std::move(songList);
    // With nothing playing there is nothing to fade out: the song starts at full music volume, and
    // flags left from an earlier fade are cleared.
    if (!bgMusic1->IsPlaying()) {
        forceFade = false;
        isFaded = false;
        bgMusic1->SetVolume(bgVolumeAdjustment);
        PlayNextSong();
        return;
    }
    // A fade-in still running would undo the fade-out frame by frame; the new list wins.
    isFaded = false;
    forceFade = true;
}

void AudioPlayerController::ChangeBGMusicVolume(float change) {
    bgVolumeAdjustment = std::clamp(change, 0.0f, 1.0f);
    bgMusic1->SetVolume(bgVolumeAdjustment);
    settings.SetFloat(BGMUSIC_VOLUME_ADJUSTMENT, bgVolumeAdjustment);
}

// ---- effects ----

void AudioPlayerController::PlaySFX(const std::string& key, int priority, float timedDelay) {
    // A key without a playable clip is dropped before a channel is chosen, so it cannot cut off
    // another sound.
    if (key.empty() || device->ClipLength(key) <= 0.0f) return;
    const int count = ChannelCount();
    // Priority 3 tries channels 3 to 7 and takes over 3 if they are all busy; a priority of 20 is
    // clamped to 7.
    const int first = std::clamp(priority, 0, count - 1);
    int chosen = first;
    for (int channel = first; channel < count; ++channel) {
        if (!sfxAudioSources[static_cast<size_t>(channel)]->IsPlaying()) {
            chosen = channel;
            break;
        }
    }
    AudioSource& source = *sfxAudioSources[static_cast<size_t>(chosen)];
    source.SetClip(key);
    source.SetVolume(startSFXAudioVolumes[static_cast<size_t>(chosen)] * sfxVolumeAdjustment);
    if (timedDelay > 0.0f) source.PlayDelayed(timedDelay);
    else source.Play();
}

void AudioPlayerController::ApplySFXVolume() {
    for (size_t i = 0; i < sfxAudioSources.size(); ++i) {
        // Scaling starts from the recorded base, not the current volume, so going to 0.5 and back
        // to 1 restores the full level.
        sfxAudioSources[i]->SetVolume(startSFXAudioVolumes[i] * sfxVolumeAdjustment);
    }
}

void AudioPlayerController::ChangeSFXVolume(float change) {
    sfxVolumeAdjustment = std::clamp(change, 0.0f, 1.0f);
    ApplySFXVolume();
    settings.SetFloat(SFXMUSIC_VOLUME_ADJUSTMENT, sfxVolumeAdjustment);
}

// ---- devices ----

void AudioPlayerController::SetDevice(AudioDevice& newDevice, std::vector<std::string> musicClips) {
    // The song's state is copied first because CreateSources replaces the old source. Keeping its
    // current volume, not the setting, lets a fade in progress carry on from the same level.
    const std::string song = bgMusic1->Clip();
    const bool playing = bgMusic1->IsPlaying();
    const float musicVolume = bgMusic1->Volume();
    device = &newDevice;
    staticClips = std::move(musicClips);
    CreateSources();
    ApplySFXVolume();
    bgMusic1->SetVolume(musicVolume);
    if (!song.empty() && playing) {
        bgMusic1->SetClip(song);
        bgMusic1->Play();
    }
}

}  // namespace delvyn
