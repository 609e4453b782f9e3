#include "frontend/audio/SdlAudioSource.h"

#include <algorithm>
#include <cmath>

#include "frontend/audio/SdlAudioDevice.h"

namespace delvyn {

SdlAudioSource::SdlAudioSource(SdlAudioDevice& d, int mixerChannel) : device(&d), channel(mixerChannel) {}

SdlAudioSource::~SdlAudioSource() {
    Mix_HaltChannel(channel);
    if (device) device->Forget(this);
}

void SdlAudioSource::SetClip(const std::string& clipName) {
    Stop();
    chunk = device && !clipName.empty() ? device->Library().Chunk(clipName) : nullptr;
    clip = chunk ? clipName : std::string();
    length = chunk && device ? device->ClipLength(clipName) : 0.0f;
}

void SdlAudioSource::SetVolume(float value) {
    volume = std::clamp(value, 0.0f, 1.0f);
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
}

void SdlAudioSource::PlayDelayed(float seconds) {
    if (!chunk) return;
    Mix_HaltChannel(channel);
    time = 0.0f;
    delay = std::max(0.0f, seconds);
    playing = true;
    started = false;
    if (delay <= 0.0f) StartNow();
}

void SdlAudioSource::StartNow() {
    Mix_Volume(channel, static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)));
    started = Mix_PlayChannel(channel, chunk, loop ? -1 : 0) >= 0;
    if (!started) playing = false;
}

void SdlAudioSource::Stop() {
    Mix_HaltChannel(channel);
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
        delta = -delay;
        delay = 0.0f;
        StartNow();
        if (!playing) return;
    }
    time += delta;
    if (loop && length > 0.0f) {
        while (time >= length) time -= length;
    } else if (!Mix_Playing(channel) || time >= length) {
        playing = false;
        started = false;
    }
}

}  // namespace delvyn
