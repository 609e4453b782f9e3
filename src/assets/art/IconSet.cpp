/*
 * Reads an icon collection from JSON and writes single icons out as SVG documents. Parse keeps
 * drawable icons and aliases in separate maps; Find follows aliases to a real icon and combines
 * their flips, turns and sizes; SvgDocument wraps the result in a coloured, scaled document. Load
 * adds file reading to Parse, and BuildSvgDocument joins Find and SvgDocument for callers that
 * have only a name.
 */
#include "assets/art/IconSet.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace delvyn {

namespace {

using nlohmann::json;

// Find makes at most 9 lookups (depth 0 to 8), so a chain of 8 aliases still reaches its icon and
// a longer one is treated as a loop.
constexpr int MAX_ALIAS_DEPTH = 8;

// A fraction is accepted and cut to a whole number (24.5 gives 24); a missing or non-numeric value
// gives the fallback.
int IntOr(const json& object, const char* key, int fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_number() ? it->get<int>() : fallback;
}

bool BoolOr(const json& object, const char* key, bool fallback) {
    auto it = object.find(key);
    return it != object.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

IconData ReadIcon(const json& object, int width, int height) {
    IconData icon;
    if (auto body = object.find("body"); body != object.end() && body->is_string()) icon.body = body->get<std::string>();
    icon.width = IntOr(object, "width", width);
    icon.height = IntOr(object, "height", height);
    icon.hFlip = BoolOr(object, "hFlip", false);
    icon.vFlip = BoolOr(object, "vFlip", false);
    icon.rotate = IntOr(object, "rotate", 0);
    return icon;
}

// The body uses "currentColor"; rasterisers do not all know it, so put the colour in.
std::string ReplaceCurrentColor(std::string body, const std::string& hex) {
    const std::string token = "currentColor";
    // The search resumes after the inserted colour, so replaced text is not scanned again.
    for (size_t at = body.find(token); at != std::string::npos; at = body.find(token, at + hex.size())) {
        body.replace(at, token.size(), hex);
    }
    return body;
}

// SVG applies a transform list from right to left, so the flip written last happens first and the
// turn comes after it. An icon with neither gives an empty string, and SvgDocument then leaves out
// the group.
std::string Transform(const IconData& icon) {
    std::ostringstream out;
    // Brings any count of quarter turns into 0 to 3, negatives included: -1 becomes 3, written as
    // 270 degrees.
    const int turns = ((icon.rotate % 4) + 4) % 4;
    const double cx = icon.width / 2.0;
    const double cy = icon.height / 2.0;
    if (turns) out << "rotate(" << turns * 90 << ' ' << cx << ' ' << cy << ") ";
    if (icon.hFlip || icon.vFlip) {
        // Scaling by -1 throws the drawing to the far side of the axis, and the translation brings
        // it back: at width 24, x becomes 24 - x. An axis that is not flipped gets 0 and 1, which
        // change nothing.
        out << "translate(" << (icon.hFlip ? icon.width : 0) << ' ' << (icon.vFlip ? icon.height : 0) << ") scale("
            << (icon.hFlip ? -1 : 1) << ' ' << (icon.vFlip ? -1 : 1) << ")";
    }
    return out.str();
}

}  // namespace

std::optional<IconSet> IconSet::Parse(const std::string& text, std::string& error) {
    const json document = json::parse(text, nullptr, false);
    if (document.is_discarded() || !document.is_object()) {
        error = "the icon set is not a JSON object";
        return std::nullopt;
    }
    auto icons = document.find("icons");
    if (icons == document.end() || !icons->is_object()) {
        error = "the icon set has no \"icons\" object";
        return std::nullopt;
    }
    IconSet set;
    if (auto prefix = document.find("prefix"); prefix != document.end() && prefix->is_string())
        set.prefix = prefix->get<std::string>();
    set.defaultWidth = IntOr(document, "width", DEFAULT_SIZE);
    set.defaultHeight = IntOr(document, "height", DEFAULT_SIZE);
    for (const auto& item : icons->items()) {
        if (!item.value().is_object()) continue;
        IconData icon = ReadIcon(item.value(), set.defaultWidth, set.defaultHeight);
        // Icons without a body are skipped, so looking one up fails instead of giving an empty
        // picture.
        if (!icon.body.empty()) set.icons.emplace(item.key(), std::move(icon));
    }
    if (auto aliases = document.find("aliases"); aliases != document.end() && aliases->is_object()) {
        for (const auto& item : aliases->items()) {
            if (!item.value().is_object() || !item.value().contains("parent") || !item.value()["parent"].is_string())
                continue;
            // Zero as the default size marks "not given", which lets Find tell an alias that sets
            // a size from one that leaves it to its parent.
            set.aliases[item.key()] = {item.value()["parent"].get<std::string>(), ReadIcon(item.value(), 0, 0)};
        }
    }
    return set;
}

std::optional<IconSet> IconSet::Load(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + " cannot be read (run scripts/install-deps.sh to install the icon package)";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    auto set = Parse(text.str(), error);
    if (!set) error = path + ": " + error;
    return set;
}

// Walks from the asked name towards a real icon, gathering the aliases' changes in merged and
// applying them once the icon is found. A name with neither an icon nor an alias gives nothing.
std::optional<IconData> IconSet::Find(const std::string& name) const {
    std::string current = name;
    IconData merged;
    bool anyAlias = false;
    for (int depth = 0; depth <= MAX_ALIAS_DEPTH; ++depth) {
        // Icons are tried before aliases, so an icon wins over an alias of the same name.
        if (auto icon = icons.find(current); icon != icons.end()) {
            if (!anyAlias) return icon->second;
            IconData result = icon->second;
            // Aliases mirror and turn on top of their parent.
            result.hFlip = result.hFlip != merged.hFlip;
            result.vFlip = result.vFlip != merged.vFlip;
            // Quarter turns add up and wrap: 3 on the icon and 2 from aliases make 5, which is 1.
            result.rotate = (result.rotate + merged.rotate) % 4;
            if (merged.width) result.width = merged.width;
            if (merged.height) result.height = merged.height;
            return result;
        }
        auto alias = aliases.find(current);
        if (alias == aliases.end()) return std::nullopt;
        const IconData& o = alias->second.overrides;
        // Comparing with != toggles the flag, so two aliases that both mirror the same way cancel
        // out.
        merged.hFlip = merged.hFlip != o.hFlip;
        merged.vFlip = merged.vFlip != o.vFlip;
        merged.rotate += o.rotate;
        // The first size met is kept, so the alias nearest the asked name overrides those further
        // along the chain.
        if (!merged.width && o.width) merged.width = o.width;
        if (!merged.height && o.height) merged.height = o.height;
        anyAlias = true;
        current = alias->second.parent;
    }
    return std::nullopt;  // an alias loop
}

std::string IconSet::HexColor(Color color) {
    // Clamping keeps each channel within two hex digits; 0.5 gives 127.5, rounded to 128 and
    // written 80.
    auto channel = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    // Room for the #, six digits and the closing zero.
    char hex[8];
    std::snprintf(hex, sizeof hex, "#%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return hex;
}

// The output is pixelSize square while the viewBox stays in the icon's own units, so the renderer
// does the scaling; by SVG's default rule an icon that is not square is fitted and centred rather
// than stretched.
std::string IconSet::SvgDocument(const IconData& icon, Color fill, int pixelSize) {
    const std::string hex = HexColor(fill);
    const std::string transform = Transform(icon);
    std::ostringstream svg;
    svg << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << pixelSize << "\" height=\"" << pixelSize
        << "\" viewBox=\"0 0 " << icon.width << ' ' << icon.height << "\" fill=\"" << hex << "\"";
    // The hex colour carries no alpha, so a translucent fill needs its own attribute.
    if (fill.a < 1.0f) svg << " fill-opacity=\"" << std::clamp(fill.a, 0.0f, 1.0f) << "\"";
    svg << '>';
    if (!transform.empty()) svg << "<g transform=\"" << transform << "\">";
    svg << ReplaceCurrentColor(icon.body, hex);
    if (!transform.empty()) svg << "</g>";
    svg << "</svg>";
    return svg.str();
}

std::optional<std::string> IconSet::BuildSvgDocument(const std::string& name, Color fill, int pixelSize) const {
    auto icon = Find(name);
    if (!icon) return std::nullopt;
    return SvgDocument(*icon, fill, pixelSize);
}

}  // namespace delvyn
