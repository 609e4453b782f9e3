/*
 * Turns the picture manifest into a list of sprites made from names alone. Load reads and parses
 * the file, and FromJson picks out the names. Both signal failure with an empty optional, and add
 * a message when the caller passed a string for it.
 */
#include "content/PictureManifest.h"

#include "platform/Json.h"

#include <fstream>
#include <sstream>

#include "platform/ShippedData.h"

namespace delvyn {

std::string PictureManifest::DefaultPath() { return ShippedData::Path("art/manifest.json"); }

std::optional<std::vector<Sprite>> PictureManifest::FromJson(const Json& manifest, std::string* error) {
    const Json* pictures = manifest.is_object() ? FindKeyIgnoreCase(manifest, "pictures") : nullptr;
    if (!pictures || !pictures->is_object()) {
        if (error) *error = "the manifest has no \"pictures\" object";
        return std::nullopt;
    }
    std::vector<Sprite> sprites;
    sprites.reserve(pictures->size());
    // Only the keys are used: {"a": {}, "b": {}} gives two sprites. An empty "pictures" object
    // gives an empty list, which is a success and differs from none.
    for (const auto& [name, entry] : pictures->items()) sprites.push_back(Sprite{name});
    return sprites;
}

std::optional<std::vector<Sprite>> PictureManifest::Load(const std::string& path, std::string* error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        if (error) *error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::optional<Json> parsed = ParseJson(text.str());
    if (!parsed) {
        if (error) *error = path + " is not well-formed JSON";
        return std::nullopt;
    }
    std::string reason;
    // FromJson gets a local string instead of the caller's pointer, so the path can be put before
    // the reason and a null error still works.
    auto sprites = FromJson(*parsed, &reason);
    if (!sprites && error) *error = path + ": " + reason;
    return sprites;
}

}  // namespace delvyn
