/*
 * Keeps a list of song strings and hands it to the world's audio player on request; with no
 * current world or no such player in it, loading does nothing.
 */
#include "shell/AudiosHelper.h"

#include "app/World.h"
#include "shell/AudioPlayerController.h"

namespace delvyn {

AudiosHelper::AudiosHelper(std::vector<std::string> songs) : songStrings(std::move(songs)) {}

void AudiosHelper::LoadPlayer() const {
    World* world = World::Current();
    if (AudioPlayerController* audio = world ? world->TryGet<AudioPlayerController>() : nullptr) {
        audio->LoadPlayerWithSongList(songStrings);
    }
}

}  // namespace delvyn
