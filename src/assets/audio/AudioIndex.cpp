/*
 * Writes the clip index as JSON and reads it back. ToJson and Parse share the keys of the document
 * and its two clip lists, so a key changed on one side must change on the other. Parsing is strict
 * about names and file paths but lenient about missing lists, durations and sample rate.
 */
#include "assets/audio/AudioIndex.h"

#include <nlohmann/json.hpp>

namespace delvyn {

namespace {

using nlohmann::json;
using nlohmann::ordered_json;

ordered_json ClipsToJson(const std::vector<AudioClipEntry>& clips) {
    ordered_json list = ordered_json::array();
    for (const auto& clip : clips) list.push_back({{"name", clip.name}, {"file", clip.file}, {"seconds", clip.seconds}});
    return list;
}

// Appends to out as it goes, so a failure can leave earlier entries there; Parse drops the whole
// index in that case.
bool ClipsFromJson(const json& document, const char* key, std::vector<AudioClipEntry>& out, std::string& error) {
    auto list = document.find(key);
    // A missing list counts as an empty one, not as an error.
    if (list == document.end()) return true;
    if (!list->is_array()) {
        error = std::string(key) + " is not a list";
        return false;
    }
    for (const auto& item : *list) {
        if (!item.is_object() || !item.contains("name") || !item["name"].is_string() || !item.contains("file") ||
            !item["file"].is_string()) {
            error = std::string(key) + " has an entry without a name and a file";
            return false;
        }
        const std::string file = item["file"].get<std::string>();
        // Files live inside the audio folder; refuse anything that would reach out of it.
        if (file.empty() || file.front() == '/' || file.find("..") != std::string::npos) {
            error = std::string(key) + ": \"" + file + "\" is not a file inside the audio folder";
            return false;
        }
        // The length is optional: without a number it becomes 0.
        const double seconds = item.contains("seconds") && item["seconds"].is_number() ? item["seconds"].get<double>()
                                                                                       : 0.0;
        out.push_back({item["name"].get<std::string>(), file, seconds});
    }
    return true;
}

}  // namespace

std::string AudioIndex::ToJson() const {
    ordered_json document;
    // The ordered JSON type keeps keys in the order they are inserted here, which gives the text a
    // stable layout.
    document["sampleRate"] = sampleRate;
    document["sfx"] = ClipsToJson(sfx);
    document["music"] = ClipsToJson(music);
    return document.dump(1) + "\n";
}

std::optional<AudioIndex> AudioIndex::Parse(const std::string& text, std::string& error) {
    // The false turns exceptions off: malformed text yields a discarded value, which the next
    // check catches.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "the audio index is not a JSON object";
        return std::nullopt;
    }
    AudioIndex index;
    if (document.contains("sampleRate") && document["sampleRate"].is_number_integer())
        index.sampleRate = document["sampleRate"].get<int>();
    // Stops at the first list that fails, so error describes that one.
    if (!ClipsFromJson(document, "sfx", index.sfx, error) || !ClipsFromJson(document, "music", index.music, error)) {
        return std::nullopt;
    }
    return index;
}

}  // namespace delvyn
