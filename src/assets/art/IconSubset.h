#pragma once
// Cuts an icon set in Iconify's JSON form down to the icons the art manifest uses, so the game
// ships and reads a small file instead of the whole icon package. The build's data step calls it
// (delvyn-art icons); an alias is kept with the icon it names. Everything else about the set
// (prefix, default size, info) is kept as it is.
#include <optional>
#include <set>
#include <string>

#include "assets/art/ArtManifest.h"

namespace delvyn {

class IconSubset {
public:
    // The names of the icons of the set `prefix` that the manifest's pictures use.
    static std::set<std::string> UsedBy(const ArtManifest& manifest, const std::string& prefix);
    // The set's JSON text with only `names` (and the icons their aliases name). None, with `error`
    // naming every icon the set lacks, when one is missing or the text is not an icon set.
    static std::optional<std::string> Extract(const std::string& setText, const std::set<std::string>& names,
                                              std::string& error);
};

}  // namespace delvyn
