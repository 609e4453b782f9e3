#pragma once
// The built-in picture set as assets/art/manifest.json lists it: {"pictures": {name: {...}}}. Only
// the names matter to the catalogue; how each picture is drawn is the renderer's business.
#include <optional>
#include <string>
#include <vector>

#include "content/Sprite.h"
#include "platform/JsonFwd.h"

namespace delvyn {

class PictureManifest {
public:
    // The shipped manifest in the game's data folder.
    static std::string DefaultPath();

    // The pictures of a manifest document; none (with error set) when it has no "pictures" object.
    static std::optional<std::vector<Sprite>> FromJson(const Json& manifest, std::string* error = nullptr);
    // Reads and parses the file; none (with error set) when it cannot be read or is not a manifest.
    static std::optional<std::vector<Sprite>> Load(const std::string& path, std::string* error = nullptr);
};

}  // namespace delvyn
