#pragma once
// An icon set in Iconify's JSON form (the game-icons package ships one): each icon is an SVG
// body with an optional size, and aliases name another icon, perhaps mirrored or turned.
// BuildSvgDocument wraps a body into a whole SVG document in one colour, ready for a rasteriser.
#include <optional>
#include <string>
#include <unordered_map>

#include "platform/scene/Color.h"

namespace delvyn {

struct IconData {
    std::string body;
    int width = 0;
    int height = 0;
    bool hFlip = false;
    bool vFlip = false;
    int rotate = 0;  // quarter turns clockwise
};

class IconSet {
public:
    static constexpr int DEFAULT_SIZE = 16;  // Iconify's default when a set names no size

    // Reads the set's JSON text; none with `error` set when it is not an icon set.
    static std::optional<IconSet> Parse(const std::string& text, std::string& error);
    static std::optional<IconSet> Load(const std::string& path, std::string& error);

    const std::string& Prefix() const { return prefix; }
    size_t Size() const { return icons.size(); }
    bool Has(const std::string& name) const { return Find(name).has_value(); }
    // The icon, with aliases resolved; none when the set has no such icon.
    std::optional<IconData> Find(const std::string& name) const;

    // A standalone SVG document of the icon drawn in `fill`, `pixelSize` pixels square.
    std::optional<std::string> BuildSvgDocument(const std::string& name, Color fill, int pixelSize) const;
    static std::string SvgDocument(const IconData& icon, Color fill, int pixelSize);
    static std::string HexColor(Color color);

private:
    struct Alias {
        std::string parent;
        IconData overrides;  // body unused; size 0 means inherited
    };

    std::string prefix;
    int defaultWidth = DEFAULT_SIZE;
    int defaultHeight = DEFAULT_SIZE;
    std::unordered_map<std::string, IconData> icons;
    std::unordered_map<std::string, Alias> aliases;
};

}  // namespace delvyn
