/*
 * Hands out audio sources, each with a mixer channel number of its own, and keeps plain pointers
 * to them so that one Advance call moves them all on. Callers own the sources; a source removes
 * itself through Forget when it is destroyed. Clip names and lengths come from the library, which
 * must outlive the device.
 */
#include "frontend/audio/SdlAudioDevice.h"

#include <algorithm>

#include "frontend/audio/SdlAudioSource.h"

namespace delvyn {

SdlAudioDevice::SdlAudioDevice(SoundClipLibrary& clips) : library(clips) {
    for (const auto* list : {&library.Effects(), &library.Music()}) {
        for (const AudioClipEntry& entry : *list) names.push_back(entry.name);
    }
}

SdlAudioDevice::~SdlAudioDevice() {
    // Sources may outlive the device. Clearing their back pointer keeps their destructors from
    // calling Forget on a device that is gone.
    for (SdlAudioSource* source : sources) source->Orphan();
}

std::unique_ptr<AudioSource> SdlAudioDevice::CreateSource() {
    const int channel = nextChannel++;
    // Passing -1 only asks for the current count. With 8 channels allocated, channel 8 raises the
    // count to 16, so the next seven sources need no further allocation.
    if (Mix_AllocateChannels(-1) <= channel) Mix_AllocateChannels(channel + 8);
    auto source = std::make_unique<SdlAudioSource>(*this, channel);
    sources.push_back(source.get());
    return source;
}

float SdlAudioDevice::ClipLength(const std::string& clipName) const {
    const AudioClipEntry* entry = library.Find(clipName);
    return entry ? static_cast<float>(entry->seconds) : 0.0f;
}

void SdlAudioDevice::Advance(float unscaledDelta) {
    for (SdlAudioSource* source : sources) source->Advance(unscaledDelta);
}

double SdlAudioDevice::SecondsToNextStart() const {
    // Negative means that no delayed play is pending; pending starts in 0.5 and 0.2 seconds give
    // 0.2.
    double best = -1.0;
    for (const SdlAudioSource* source : sources) {
        const double seconds = source->SecondsToStart();
        if (seconds >= 0.0 && (best < 0.0 || seconds < best)) best = seconds;
    }
    return best;
}

void SdlAudioDevice::Forget(SdlAudioSource* source) {
    sources.erase(std::remove(sources.begin(), sources.end(), source), sources.end());
}

std::vector<std::string> SdlAudioDevice::MusicNames() const {
    std::vector<std::string> out;
    for (const AudioClipEntry& entry : library.Music()) out.push_back(entry.name);
    return out;
}

std::vector<std::string> SdlAudioDevice::EffectNames() const {
    std::vector<std::string> out;
    for (const AudioClipEntry& entry : library.Effects()) out.push_back(entry.name);
    return out;
}

}  // namespace delvyn
