/*
 * Turns a picture name and size into pixels: the manifest gives the look, the look names an icon,
 * the rasterizer draws that icon and PictureComposer puts it on its frame. ComposeFromManifest
 * does this work and returns none on failure, which Compose replaces with the placeholder. Picture
 * adds the cache on top of Compose, and Report keeps the log to one line per picture.
 */
#include "assets/art/PictureBook.h"

#include <algorithm>

#include "assets/art/PictureComposer.h"
#include "common/DebugLog.h"
#include "platform/ShippedData.h"

namespace delvyn {

PictureBook::PictureBook(ArtManifest artManifest, std::map<std::string, IconSet> sets, Rasterizer rasterize)
    : manifest(std::move(artManifest)), iconSets(std::move(sets)), rasterizer(std::move(rasterize)) {}

std::string PictureBook::DefaultManifestPath() { return ShippedData::Path("art/manifest.json"); }

std::string PictureBook::DefaultIconSetPath() { return ShippedData::Path("art/icons.json"); }

PictureBook PictureBook::LoadDefault(Rasterizer rasterizer) {
    ArtManifest manifest = ArtManifest::Load(DefaultManifestPath());
    for (const auto& problem : manifest.Problems()) AddToLog("ART MANIFEST: " + problem);
    // If the icons fail to load the map stays empty and the book still works: looks without an
    // icon are composed, the others become placeholders.
    std::map<std::string, IconSet> sets;
    std::string error;
    if (auto set = IconSet::Load(DefaultIconSetPath(), error)) sets.emplace(set->Prefix(), std::move(*set));
    else AddToLog("ICONS: " + error);
    return PictureBook(std::move(manifest), std::move(sets), std::move(rasterizer));
}

// The key is the picture's name without its size, so a picture that fails at several sizes is
// logged once, with the first failure.
void PictureBook::Report(const std::string& key, const std::string& line) {
    if (!reportedKeys.insert(key).second) return;
    reported.push_back(line);
    AddToLog(line);
}

void PictureBook::PreferredSize(const std::string& name, int size, int& width, int& height) const {
    const PictureLook* look = manifest.Find(name);
    // An unknown name is sized as a card, so its placeholder still gets a usable shape.
    PictureComposer::PreferredSize(look ? look->frame : PictureFrame::Card, size, width, height);
}

std::optional<PixelCanvas> PictureBook::ComposeFromManifest(const std::string& name, int width, int height) {
    const PictureLook* look = manifest.Find(name);
    if (!look) {
        Report(name, "PICTURE " + name + " DOES NOT EXIST");
        return std::nullopt;
    }
    if (!look->HasIcon()) return PictureComposer::Compose(*look, PixelCanvas(), width, height);
    auto set = iconSets.find(look->iconSet);
    auto icon = set == iconSets.end() ? std::nullopt : set->second.Find(look->iconName);
    if (!icon) {
        Report(name, "PICTURE " + name + ": icon " + look->iconSet + ":" + look->iconName + " DOES NOT EXIST");
        return std::nullopt;
    }
    // The SVG is rendered at the side of the box PaintIcon will centre it in, so it needs no
    // scaling later.
    const Rect box = PictureComposer::IconBox(look->frame, width, height);
    const int side = static_cast<int>(box.w);
    // A tiny picture has no room for an icon: a 1 by 1 card gives 0.62, floored to 0, and ends as
    // a placeholder.
    auto pixels = side > 0 && rasterizer ? rasterizer(IconSet::SvgDocument(*icon, look->fg, side), side) : std::nullopt;
    if (!pixels) {
        Report(name, "PICTURE " + name + ": icon " + look->iconSet + ":" + look->iconName + " could not be drawn");
        return std::nullopt;
    }
    if (look->flipVertical) pixels->FlipVertically();
    return PictureComposer::Compose(*look, *pixels, width, height);
}

const PixelCanvas& PictureBook::Picture(const std::string& name, int width, int height) {
    // Clamping comes before the key is built, so sizes 0 and 1 share one cache entry.
    width = std::max(width, 1);
    height = std::max(height, 1);
    const std::string key = name + "@" + std::to_string(width) + "x" + std::to_string(height);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    // Placeholders are cached too. The map never moves its entries, so the returned reference
    // holds until ClearCache or the end of the book.
    return cache.emplace(key, Compose(name, width, height)).first->second;
}

PixelCanvas PictureBook::Compose(const std::string& name, int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    auto picture = ComposeFromManifest(name, width, height);
    return picture ? std::move(*picture) : PictureComposer::Placeholder(width, height);
}

const PixelCanvas& PictureBook::Picture(const std::string& name) {
    int width = 0, height = 0;
    PreferredSize(name, DEFAULT_SIZE, width, height);
    return Picture(name, width, height);
}

std::vector<std::string> PictureBook::MissingIcons() const {
    std::vector<std::string> missing;
    for (const auto& [name, look] : manifest.Pictures()) {
        if (!look.HasIcon()) continue;
        auto set = iconSets.find(look.iconSet);
        if (set == iconSets.end() || !set->second.Has(look.iconName))
            missing.push_back(name + ": " + look.iconSet + ":" + look.iconName);
    }
    return missing;
}

}  // namespace delvyn
