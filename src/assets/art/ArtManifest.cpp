/*
 * Turns the manifest's JSON text into a map of picture looks plus a list of problems. Load reads
 * the file and hands its text to Parse, which calls ReadPicture for each entry; the small field
 * readers below it return nothing and add a line to the shared problem list when a value is
 * missing or malformed. Nothing here throws on bad JSON: a broken document gives an empty map and
 * one problem.
 */
#include "assets/art/ArtManifest.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace delvyn {

namespace {

using nlohmann::json;

// Missing and wrongly typed values get different messages. Callers only test the result, since the
// problem is already recorded here.
std::optional<std::string> StringField(const json& entry, const char* key, const std::string& path,
                                       std::vector<std::string>& problems) {
    auto it = entry.find(key);
    if (it == entry.end() || !it->is_string()) {
        problems.push_back(path + "." + key + ": " + (it == entry.end() ? "missing" : "expected a string"));
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::optional<Color> ColorField(const json& entry, const char* key, const std::string& path,
                                std::vector<std::string>& problems) {
    auto text = StringField(entry, key, path, problems);
    if (!text) return std::nullopt;
    auto color = Color::FromHex(*text);
    // The leading # is required here whatever FromHex accepts: "C8A27A" is reported, "#C8A27A" may
    // pass.
    if (!color || text->empty() || text->front() != '#') {
        problems.push_back(path + "." + key + ": \"" + *text + "\" is not a colour like #RRGGBB");
        return std::nullopt;
    }
    return color;
}

void ReadIcon(const json& entry, const std::string& path, PictureLook& look, std::vector<std::string>& problems) {
    auto icon = StringField(entry, "icon", path, problems);
    if (!icon) return;
    const size_t colon = icon->find(':');
    // Rejects a missing colon, an empty set and an empty name. In "game-icons:rusty-sword" the
    // colon is at index 10, so the set is the first 10 characters and the name starts at 11.
    if (colon == std::string::npos || colon == 0 || colon + 1 == icon->size()) {
        problems.push_back(path + ".icon: \"" + *icon + "\" is not written set:name (like game-icons:rusty-sword)");
        return;
    }
    look.iconSet = icon->substr(0, colon);
    look.iconName = icon->substr(colon + 1);
}

std::optional<PictureLook> ReadPicture(const std::string& name, const json& entry, std::vector<std::string>& problems) {
    const std::string path = "pictures." + name;
    if (!entry.is_object()) {
        problems.push_back(path + ": expected an object");
        return std::nullopt;
    }
    // Remembers the count so that reading can go on past a bad field and report every fault of the
    // entry at once. With 2 problems before, a bad fg and a bad frame make 4, and the entry is
    // dropped at the end.
    const size_t before = problems.size();
    PictureLook look;
    look.name = name;
    // A frame may stand alone; an icon, when given, must name its set.
    if (entry.contains("icon")) ReadIcon(entry, path, look, problems);
    // Unlike icon and flip, the two colours and the frame are required: leaving one out counts as
    // a problem.
    if (auto fg = ColorField(entry, "fg", path, problems)) look.fg = *fg;
    if (auto bg = ColorField(entry, "bg", path, problems)) look.bg = *bg;
    if (auto frame = StringField(entry, "frame", path, problems)) {
        if (auto parsed = PictureLook::ParseFrame(*frame)) look.frame = *parsed;
        else
            problems.push_back(path + ".frame: \"" + *frame +
                               "\" is not card, plate, round, none, face, border, backdrop or bar");
    }
    if (entry.contains("flip")) {
        if (auto flip = StringField(entry, "flip", path, problems)) {
            if (*flip == "vertical") look.flipVertical = true;
            else problems.push_back(path + ".flip: \"" + *flip + "\" is not vertical");
        }
    }
    if (problems.size() != before) return std::nullopt;
    return look;
}

}  // namespace

ArtManifest ArtManifest::Parse(const std::string& text) {
    ArtManifest manifest;
    // With exceptions turned off the parser returns a discarded value for malformed text, which
    // the next check catches.
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        manifest.problems.push_back("the art manifest is not a JSON object");
        return manifest;
    }
    auto pictures = document.find("pictures");
    if (pictures == document.end() || !pictures->is_object()) {
        manifest.problems.push_back("pictures: missing (expected an object of named pictures)");
        return manifest;
    }
    for (const auto& item : pictures->items()) {
        if (auto look = ReadPicture(item.key(), item.value(), manifest.problems)) manifest.pictures[item.key()] = *look;
    }
    return manifest;
}

ArtManifest ArtManifest::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        ArtManifest manifest;
        manifest.problems.push_back(path + " cannot be read");
        return manifest;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str());
}

// The pointer leads into this manifest's own map, so it must not be kept longer than the manifest.
// An unknown name gives null.
const PictureLook* ArtManifest::Find(const std::string& name) const {
    auto it = pictures.find(name);
    return it == pictures.end() ? nullptr : &it->second;
}

}  // namespace delvyn
