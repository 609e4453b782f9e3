#pragma once
// The list of built clips that delvyn-audio writes beside them (index.json) and the game reads
// to know which effects and songs exist, where their files are and how long they last, without
// opening every file.
#include <optional>
#include <string>
#include <vector>

namespace delvyn {

struct AudioClipEntry {
    std::string name;
    std::string file;  // relative to the folder of index.json
    double seconds = 0.0;

    bool operator==(const AudioClipEntry&) const = default;
};

class AudioIndex {
public:
    static constexpr const char* FILE_NAME = "index.json";

    int sampleRate = 0;  // of the effects; every clip's own file header has its rate
    std::vector<AudioClipEntry> sfx;
    std::vector<AudioClipEntry> music;

    std::string ToJson() const;
    // None with `error` set when the text is not an index.
    static std::optional<AudioIndex> Parse(const std::string& text, std::string& error);
};

}  // namespace delvyn
