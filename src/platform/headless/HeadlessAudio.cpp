/*
 * Simulates sound playback by counting time. The device knows each clip's length, logs plays and
 * keeps plain pointers to the sources it created, which their callers own. Its Advance passes the
 * frame time to those sources, and a source takes itself off the list when destroyed.
 */
#include "platform/headless/HeadlessAudio.h"

#include <algorithm>

#include "platform/headless/HeadlessAudioSource.h"

namespace delvyn {

void HeadlessAudio::AddClip(const std::string& name, float lengthSeconds) {
    // Adding a name again changes its length without listing it twice.
    if (!lengths.count(name)) names.push_back(name);
    lengths[name] = lengthSeconds;
}

std::unique_ptr<AudioSource> HeadlessAudio::CreateSource() {
    auto source = std::make_unique<HeadlessAudioSource>(*this);
    sources.push_back(source.get());
    return source;
}

float HeadlessAudio::ClipLength(const std::string& clipName) const {
    // An unknown clip has length 0, which SetClip treats as having no clip.
    auto it = lengths.find(clipName);
    return it == lengths.end() ? 0.0f : it->second;
}

void HeadlessAudio::Advance(float unscaledDelta) {
    for (HeadlessAudioSource* source : sources) source->Advance(unscaledDelta);
}

double HeadlessAudio::SecondsToNextStart() const {
    double best = -1.0;
    for (const HeadlessAudioSource* source : sources) {
        const double seconds = source->SecondsToStart();
        // Delays of 2.0 and 0.5 give 0.5; -1 means that no source is waiting.
        if (seconds >= 0.0 && (best < 0.0 || seconds < best)) best = seconds;
    }
    return best;
}

void HeadlessAudio::Forget(HeadlessAudioSource* source) {
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}

HeadlessAudioSource::HeadlessAudioSource(HeadlessAudio& d) : device(&d) {}

HeadlessAudioSource::~HeadlessAudioSource() {
    if (device) device->Forget(this);
}

void HeadlessAudioSource::SetClip(const std::string& clipName) {
    // Stopping first keeps the old clip's position and delay from carrying over.
    Stop();
    length = device ? device->ClipLength(clipName) : 0.0f;
    clip = length > 0.0f ? clipName : std::string();
}

void HeadlessAudioSource::SetVolume(float value) { volume = std::clamp(value, 0.0f, 1.0f); }

void HeadlessAudioSource::PlayDelayed(float seconds) {
    if (clip.empty()) return;
    time = 0.0f;
    delay = std::max(0.0f, seconds);
    playing = true;
    // Logged when the play is requested, not when the delay has run out.
    if (device) device->Record(clip, volume, delay);
}

void HeadlessAudioSource::Stop() {
    playing = false;
    time = 0.0f;
    delay = 0.0f;
}

void HeadlessAudioSource::Advance(float delta) {
    if (!playing) return;
    if (delay > 0.0f) {
        // Time left over from the delay goes to the clip: a delay of 0.3 and a step of 0.5 start
        // it at 0.2.
        const float used = std::min(delay, delta);
        delay -= used;
        delta -= used;
    }
    time += delta;
    if (time < length) return;
    if (loop && length > 0.0f) {
        while (time >= length) time -= length;
    } else {
        Stop();
    }
}

}  // namespace delvyn
