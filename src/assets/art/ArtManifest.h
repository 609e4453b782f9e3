#pragma once
// The art manifest (assets/art/manifest.json): every built-in picture by name, with the icon,
// colours and frame it is made of:
//   {"pictures": {"weapon_rusty_shortsword": {"icon": "game-icons:rusty-sword",
//                 "fg": "#C8A27A", "bg": "#3A3A3A", "frame": "round"}}}
// "icon" may be left out for a frame drawn alone (a card border, a progress bar); "flip":
// "vertical" turns the icon upside down.
// A bad entry is left out and reported with its path; the rest of the manifest still loads, so
// one typo costs one picture (shown as a placeholder), never the whole art.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "assets/art/PictureLook.h"

namespace delvyn {

class ArtManifest {
public:
    static ArtManifest Parse(const std::string& text);
    static ArtManifest Load(const std::string& path);

    const PictureLook* Find(const std::string& name) const;
    const std::map<std::string, PictureLook>& Pictures() const { return pictures; }
    // One line per problem: "pictures.NAME.fg: ..." and the like.
    const std::vector<std::string>& Problems() const { return problems; }

private:
    std::map<std::string, PictureLook> pictures;
    std::vector<std::string> problems;
};

}  // namespace delvyn
