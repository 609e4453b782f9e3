#include "ui/SpriteResolver.h"

#include "content/AssetStorage.h"
#include "platform/Scene.h"
#include "ui/UiKit.h"

namespace delvyn {

SpriteResolver::SpriteResolver(PictureExists exists, const AssetStorage* store)
    : pictureExists(std::move(exists)), catalogue(store) {}

SpriteResolver::Result SpriteResolver::Lookup(const std::string& sprite) const {
    if (sprite.empty()) return {Kind::None, {}};
    if (UiKit::IsShape(sprite)) return {Kind::Shape, sprite};
    if (sprite == UiKit::BUTTON_PLATE) return {Kind::Shape, UiKit::BUTTON};
    if (pictureExists && pictureExists(sprite)) return {Kind::Picture, sprite};
    if (catalogue) {
        if (const Sprite* mapped = catalogue->GetSpriteByKey(sprite)) {
            if (pictureExists && pictureExists(mapped->name)) return {Kind::Picture, mapped->name};
        }
    }
    // Content paths ("icons/rusty_sword") name a picture by their last segment.
    const size_t slash = sprite.rfind('/');
    if (slash != std::string::npos && pictureExists && pictureExists(sprite.substr(slash + 1))) {
        return {Kind::Picture, sprite.substr(slash + 1)};
    }
    return {Kind::Missing, sprite};
}

SpriteResolver::Result SpriteResolver::Resolve(const std::string& sprite) {
    if (auto it = cache.find(sprite); it != cache.end()) return it->second;
    Result result = Lookup(sprite);
    // A key the catalogue does not know yet may come with the content's sprite map: only answers
    // that cannot change are kept.
    if (result.kind == Kind::Missing) {
        missing.insert(sprite);
    } else {
        missing.erase(sprite);
        cache.emplace(sprite, result);
    }
    return result;
}

void SpriteResolver::CollectMissing(const Node& node, std::set<std::string>& out) {
    if (!node.ActiveSelf()) return;
    if (const Image* image = node.GetImage()) {
        if (Resolve(image->sprite).kind == Kind::Missing) out.insert(image->sprite);
    }
    for (const auto& child : node.Children()) CollectMissing(*child, out);
}

void SpriteResolver::CollectBlank(const Node& node, std::vector<std::string>& out) {
    if (!node.ActiveSelf() || node.Opacity() <= 0.0f) return;
    if (const Image* image = node.GetImage()) {
        // A plain fill is meant when it was given a colour; an untinted one is a picture nobody set.
        const Color& tint = image->tint;
        const bool untinted = tint.r >= 1.0f && tint.g >= 1.0f && tint.b >= 1.0f && tint.a > 0.0f;
        if (image->sprite.empty() && untinted) out.push_back(node.Path());
    }
    for (const auto& child : node.Children()) CollectBlank(*child, out);
}

std::vector<std::string> SpriteResolver::BlankUnder(const Node& root) {
    std::vector<std::string> out;
    CollectBlank(root, out);
    return out;
}

std::set<std::string> SpriteResolver::MissingUnder(const Node& root) {
    std::set<std::string> out;
    CollectMissing(root, out);
    return out;
}

}  // namespace delvyn
