#pragma once
// Says what an image's sprite names: one of the renderer's built-in shapes ("ui/..."), a built-in
// picture of the art manifest, or a content sprite key that the catalogue's sprite map turns into
// a picture. Anything else is missing: it is remembered so that a screen check can list every
// picture name that does not exist; the renderer draws a placeholder for it.
#include <functional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

namespace delvyn {

class AssetStorage;
class Node;

class SpriteResolver {
public:
    enum class Kind { None, Shape, Picture, Missing };
    struct Result {
        Kind kind = Kind::None;
        std::string name;  // the shape or picture name; the sprite itself when missing
    };

    using PictureExists = std::function<bool(const std::string& picture)>;

    // catalogue may be null (content not loaded yet): then only picture names resolve.
    SpriteResolver(PictureExists pictureExists, const AssetStorage* catalogue);

    Result Resolve(const std::string& sprite);
    void SetCatalogue(const AssetStorage* value) {
        if (value == catalogue) return;
        catalogue = value;
        cache.clear();
    }

    // Every sprite of an active image under `root` that resolves to nothing.
    std::set<std::string> MissingUnder(const Node& root);
    // The paths of shown images under `root` with no sprite and no colour of their own: the
    // renderer fills them as white rectangles, which no screen means (a plain fill is given a tint,
    // shapes are named "ui/...").
    static std::vector<std::string> BlankUnder(const Node& root);
    const std::set<std::string>& Missing() const { return missing; }

private:
    Result Lookup(const std::string& sprite) const;
    void CollectMissing(const Node& node, std::set<std::string>& out);
    static void CollectBlank(const Node& node, std::vector<std::string>& out);

    PictureExists pictureExists;
    const AssetStorage* catalogue;
    std::unordered_map<std::string, Result> cache;
    std::set<std::string> missing;
};

}  // namespace delvyn
