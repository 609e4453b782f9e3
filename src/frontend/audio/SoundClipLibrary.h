#pragma once
// The built-in sound effects and music as SDL_mixer chunks, found by clip name. It reads the
// index that delvyn-audio writes beside the clips (audio/index.json in the data folder) and decodes a clip
// the first time it is asked for, so start-up does not wait for every song. Owned by the desktop
// front end; chunks stay valid until the library ends. Needs Mix_OpenAudio to have been called.
#include <map>
#include <string>
#include <vector>

#include <SDL_mixer.h>

#include "assets/audio/AudioIndex.h"

namespace delvyn {

class SoundClipLibrary {
public:
    // The data folder's audio/, where the build puts the clips.
    static std::string DefaultFolder();

    // Reads FOLDER/index.json; a missing or bad index leaves the library empty and is logged.
    explicit SoundClipLibrary(std::string folder = DefaultFolder());
    ~SoundClipLibrary();
    SoundClipLibrary(const SoundClipLibrary&) = delete;
    SoundClipLibrary& operator=(const SoundClipLibrary&) = delete;

    const std::vector<AudioClipEntry>& Effects() const { return index.sfx; }
    const std::vector<AudioClipEntry>& Music() const { return index.music; }
    // The entry of a clip by exact name, effects first; null when there is none.
    const AudioClipEntry* Find(const std::string& name) const;

    // The decoded clip, or null (logged once) when it does not exist or cannot be read.
    Mix_Chunk* Chunk(const std::string& name);

private:
    std::string folder;
    AudioIndex index;
    std::map<std::string, Mix_Chunk*> chunks;  // null marks a clip that failed to load
};

}  // namespace delvyn
