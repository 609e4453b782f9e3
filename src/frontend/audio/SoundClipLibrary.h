#pragma once
// The built-in sound effects as SDL_mixer chunks and the music as SDL_mixer streams, found by
// clip name. It reads the index that delvyn-audio writes beside the clips (audio/index.json in the
// data folder) and opens a clip the first time it is asked for, so start-up does not wait for
// every song. Effects are short and decoded whole; a song decoded whole would hold tens of MB at
// the mixer's rate, so songs are read from their files as they play. Owned by the desktop front
// end; chunks and streams stay valid until the library ends. Needs Mix_OpenAudio.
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

    // True for a clip of the music list.
    bool IsMusic(const std::string& name) const;
    // The decoded effect, or null (logged once) when it does not exist or cannot be read.
    Mix_Chunk* Chunk(const std::string& name);
    // The song's stream, or null (logged once) when it does not exist or cannot be opened.
    Mix_Music* Song(const std::string& name);

private:
    std::string folder;
    AudioIndex index;
    std::map<std::string, Mix_Chunk*> chunks;  // null marks a clip that failed to load
    std::map<std::string, Mix_Music*> songs;   // likewise
};

}  // namespace delvyn
