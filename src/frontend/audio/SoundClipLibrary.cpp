/*
 * Reads the clip index once at construction, then opens effects and songs on demand and keeps them
 * in two maps by name. Each lookup tries its map first, then finds the index entry and loads the
 * file from the same folder. The maps own what they hold, and the destructor frees it, so sources
 * must not use a chunk or song after that.
 */
#include "frontend/audio/SoundClipLibrary.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "common/DebugLog.h"
#include "platform/ShippedData.h"

namespace delvyn {

std::string SoundClipLibrary::DefaultFolder() { return ShippedData::Path("audio"); }

SoundClipLibrary::SoundClipLibrary(std::string audioFolder) : folder(std::move(audioFolder)) {
    const std::string path = folder + "/" + AudioIndex::FILE_NAME;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        AddToLog("AUDIO: " + path + " cannot be read (build the delvyn_data target)");
        return;
    }
    std::ostringstream text;
    text << in.rdbuf();
    std::string error;
    // The index is replaced only by a complete parse; on an error it stays empty and lookups find
    // nothing.
    if (auto parsed = AudioIndex::Parse(text.str(), error)) index = std::move(*parsed);
    else AddToLog("AUDIO: " + path + ": " + error);
}

SoundClipLibrary::~SoundClipLibrary() {
    for (auto& [name, chunk] : chunks) {
        if (chunk) Mix_FreeChunk(chunk);
    }
    for (auto& [name, song] : songs) {
        if (song) Mix_FreeMusic(song);
    }
}

bool SoundClipLibrary::IsMusic(const std::string& name) const {
    return std::any_of(index.music.begin(), index.music.end(),
                       [&name](const AudioClipEntry& entry) { return entry.name == name; });
}

Mix_Music* SoundClipLibrary::Song(const std::string& name) {
    if (auto it = songs.find(name); it != songs.end()) return it->second;
    // A name outside the music list gives null here without a file being opened.
    const AudioClipEntry* entry = IsMusic(name) ? Find(name) : nullptr;
    Mix_Music* song = entry ? Mix_LoadMUS((folder + "/" + entry->file).c_str()) : nullptr;
    if (!song)
        AddToLog("AUDIO: song " + name +
                 (entry ? std::string(" cannot be opened: ") + Mix_GetError() : " does not exist"));
    // Failures are stored too, so a missing song costs one attempt and one log line however often
    // it is played.
    songs.emplace(name, song);
    return song;
}

const AudioClipEntry* SoundClipLibrary::Find(const std::string& name) const {
    for (const auto* list : {&index.sfx, &index.music}) {
        for (const auto& entry : *list) {
            // Points into the index, which does not change after construction, so the pointer
            // holds for the library's lifetime.
            if (entry.name == name) return &entry;
        }
    }
    return nullptr;
}

Mix_Chunk* SoundClipLibrary::Chunk(const std::string& name) {
    if (auto it = chunks.find(name); it != chunks.end()) return it->second;
    // There is no music check here: a song's name would be decoded whole. SdlAudioSource asks
    // IsMusic first and calls Song for those.
    const AudioClipEntry* entry = Find(name);
    Mix_Chunk* chunk = entry ? Mix_LoadWAV((folder + "/" + entry->file).c_str()) : nullptr;
    if (!chunk)
        AddToLog("AUDIO: clip " + name +
                 (entry ? std::string(" cannot be loaded: ") + Mix_GetError() : " does not exist"));
    chunks.emplace(name, chunk);
    return chunk;
}

}  // namespace delvyn
