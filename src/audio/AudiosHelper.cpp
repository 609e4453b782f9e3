/*
 * Passes a copy of the stored song list to the current World's music player, and does nothing when
 * there is no World or no player.
 */
#include "audio/AudiosHelper.h"

#include "audio/AudioPlayerController.h"
#include "platform/World.h"

namespace delvyn {

AudiosHelper::AudiosHelper(std::vector<std::string> songs) : songStrings(std::move(songs)) {}

void AudiosHelper::LoadPlayer() const {
    World* world = World::Current();
    if (AudioPlayerController* audio = world ? world->TryGet<AudioPlayerController>() : nullptr) {
        audio->LoadPlayerWithSongList(songStrings);
    }
}

}  // namespace delvyn
