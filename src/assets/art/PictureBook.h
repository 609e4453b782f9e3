#pragma once
// Every built-in picture by name: the art manifest, the icon sets it draws from, and a cache of
// composed pictures per size. Turning an SVG document into pixels is handed in (SDL_image in the
// game and the art tool, a stand-in in tests), so everything else about pictures is plain code.
// A name the manifest lacks, or an icon its set lacks, gives the placeholder picture and one
// line in the debug log; nothing about a missing picture stops the game.
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "assets/art/ArtManifest.h"
#include "assets/art/IconSet.h"
#include "assets/art/PixelCanvas.h"

namespace delvyn {

class PictureBook {
public:
    static constexpr int DEFAULT_SIZE = 256;

    // Pixels of a square SVG document rendered `size` pixels wide, or none when it cannot be.
    using Rasterizer = std::function<std::optional<PixelCanvas>(const std::string& svg, int size)>;

    PictureBook(ArtManifest manifest, std::map<std::string, IconSet> iconSets, Rasterizer rasterizer);

    // The manifest and the icons it uses, in the game's data folder (the build takes the icons
    // out of the icon package).
    static std::string DefaultManifestPath();
    static std::string DefaultIconSetPath();
    // Loads both default files; their problems go to the debug log.
    static PictureBook LoadDefault(Rasterizer rasterizer);

    bool Has(const std::string& name) const { return manifest.Find(name) != nullptr; }
    const ArtManifest& Manifest() const { return manifest; }

    // The composed picture, cached per size (for tools that ask for the same sizes again).
    const PixelCanvas& Picture(const std::string& name, int width, int height);
    // The composed picture, made anew and not kept: for a caller that keeps its own copy (the
    // game's textures), so the pixels are not held twice.
    PixelCanvas Compose(const std::string& name, int width, int height);
    // At the frame's preferred size for DEFAULT_SIZE.
    const PixelCanvas& Picture(const std::string& name);
    void PreferredSize(const std::string& name, int size, int& width, int& height) const;

    // "picture: game-icons:icon" for every manifest entry whose icon does not exist.
    std::vector<std::string> MissingIcons() const;
    // The lines this book has written to the debug log.
    const std::vector<std::string>& Reported() const { return reported; }

    void ClearCache() { cache.clear(); }

private:
    std::optional<PixelCanvas> ComposeFromManifest(const std::string& name, int width, int height);
    void Report(const std::string& key, const std::string& line);

    ArtManifest manifest;
    std::map<std::string, IconSet> iconSets;
    Rasterizer rasterizer;
    std::map<std::string, PixelCanvas> cache;
    std::set<std::string> reportedKeys;
    std::vector<std::string> reported;
};

}  // namespace delvyn
