#pragma once
// The town's link to the music player: the town's song list, handed over on every entry.
#include <string>
#include <vector>

namespace delvyn {

class AudiosHelper {
public:
    static std::vector<std::string> DefaultTownSongs() { return {"town_music_1", "town_music_2"}; }

    explicit AudiosHelper(std::vector<std::string> songs = DefaultTownSongs());

    void SetSongs(std::vector<std::string> songs) { songStrings = std::move(songs); }
    // Hands the list to AudioPlayerController.LoadPlayerWithSongList.
    void LoadPlayer() const;

    const std::vector<std::string>& SongStrings() const { return songStrings; }

private:
    std::vector<std::string> songStrings;
};

}  // namespace delvyn
