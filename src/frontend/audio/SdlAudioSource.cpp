/*
 * Plays one clip at a time, either an effect on the source's own mixer channel or a song on the
 * mixer's shared music stream. SetClip picks which of chunk and song is set, and the other methods
 * branch on that. PlayDelayed arms a play, StartNow hands it to the mixer, and Advance counts down
 * the delay, tracks the position and notices the end. The file-wide streamSong records whose song
 * is on the stream.
 */
#include "frontend/audio/SdlAudioSource.h"

#include <algorithm>
#include <cmath>

#include "frontend/audio/SdlAudioDevice.h"

namespace delvyn {

SdlAudioSource::SdlAudioSource(SdlAudioDevice& d, int mixerChannel) : device(&d), channel(mixerChannel) {}

namespace {

// The song the music stream was last started with, so a source only halts its own song.
Mix_Music* streamSong = nullptr;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioSource::~SdlAudioSource() {
    Halt();
    if (device) device->Forget(this);
}

// The library gives each source that asks for a song the same pointer, so `started` is checked
// too: a source that merely holds the song must not halt another's play.
bool SdlAudioSource::OwnsStream() const { return song && streamSong == song && started; }

void SdlAudioSource::Halt() {
    if (OwnsStream()) {
        Mix_HaltMusic();
        streamSong = nullptr;
    }
    Mix_HaltChannel(channel);
}

void SdlAudioSource::SetClip(const std::string& clipName) {
    // Stops while `song` still names the old clip, since Halt compares it with streamSong.
    Stop();
    const bool music = device && !clipName.empty() && device->Library().IsMusic(clipName);
    song = music ? device->Library().Song(clipName) : nullptr;
    chunk = device && !clipName.empty() && !music ? device->Library().Chunk(clipName) : nullptr;
    clip = chunk || song ? clipName : std::string();
    length = (chunk || song) && device ? device->ClipLength(clipName) : 0.0f;
}

void SdlAudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    Mix_Volume(channel, MixerVolume(volume));
    if (OwnsStream()) Mix_VolumeMusic(MixerVolume(volume));
}

void SdlAudioSource::PlayDelayed(float seconds) {
    if (!chunk && !song) return;
    // Must come before `started` is cleared, or OwnsStream would say no and the old song would
    // play on.
    Halt();
    time = 0.0f;
    delay = std::max(0.0f, seconds);
    playing = true;
    started = false;
    if (delay <= 0.0f) StartNow();
}

void SdlAudioSource::StartNow() {
    if (song) {
        Mix_VolumeMusic(MixerVolume(volume));
        // The stream's count is of plays, not repeats: one is a single play.
        started = Mix_PlayMusic(song, loop ? -1 : 1) == 0;
        if (started) streamSong = song;
    } else {
        Mix_Volume(channel, MixerVolume(volume));
        started = Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0;
    }
    // A start the mixer refuses is dropped, not tried again on the next frame.
    if (!started) playing = false;
}

void SdlAudioSource::Stop() {
    Halt();
    playing = false;
    started = false;
    time = 0.0f;
    delay = 0.0f;
}

void SdlAudioSource::Advance(float delta) {
    if (!playing) return;
    if (!started) {
        delay -= delta;
        if (delay > 0.0f) return;
        // The part of the frame past the start counts as played: 10 ms of delay and a 16 ms frame
        // leave the position at 6 ms.
        delta = -delay;
        delay = 0.0f;
        StartNow();
        if (!playing) return;
    }
    time += delta;
    // A looping 2 second clip at 2.5 wraps to 0.5 and stays marked as playing. Otherwise the play
    // ends when the mixer is done, the stream has gone to another song, or the time reaches the
    // length, whichever is first.
    if (loop && length > 0.0f) {
        while (time >= length) time -= length;
    } else if ((song ? !OwnsStream() || !Mix_PlayingMusic() : !Mix_Playing(channel)) || time >= length) {
        playing = false;
        started = false;
    }
}

}  // namespace delvyn
