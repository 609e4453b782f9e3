/*
 * Cuts a set down in two steps: UsedBy gathers the icon names that the manifest needs from one
 * set, and Extract copies those entries into a new document. CopyIcon handles one name at a time
 * and writes straight into that document. Names it refuses are collected, so a single error lists
 * them all.
 */
#include "assets/art/IconSubset.h"

#include <nlohmann/json.hpp>

namespace delvyn {

namespace {

using nlohmann::json;

// Up to 8 aliases are followed before the last lookup, so a loop such as a to b to a ends in
// false.
constexpr int MAX_ALIAS_DEPTH = 8;

// Copies `name` into `out`, following aliases to the icon they end at. False when the set has no
// such icon (or the aliases loop).
bool CopyIcon(const json& icons, const json& aliases, const std::string& name, json& out) {
    std::string current = name;
    for (int depth = 0; depth <= MAX_ALIAS_DEPTH; ++depth) {
        if (auto icon = icons.find(current); icon != icons.end()) {
            out["icons"][current] = *icon;
            return true;
        }
        auto alias = aliases.find(current);
        if (alias == aliases.end() || !alias->is_object() || !alias->contains("parent") ||
            !(*alias)["parent"].is_string()) {
            return false;
        }
        // Each alias on the way is kept, because the icon alone would not answer to the requested
        // name.
        out["aliases"][current] = *alias;
        current = (*alias)["parent"].get<std::string>();
    }
    return false;
}

}  // namespace

std::set<std::string> IconSubset::UsedBy(const ArtManifest& manifest, const std::string& prefix) {
    std::set<std::string> names;
    for (const auto& [name, look] : manifest.Pictures()) {
        if (look.HasIcon() && look.iconSet == prefix) names.insert(look.iconName);
    }
    return names;
}

std::optional<std::string> IconSubset::Extract(const std::string& setText, const std::set<std::string>& names,
                                               std::string& error) {
    // With exceptions off, bad text gives a discarded value, which the next check turns into an
    // error.
    const json set = json::parse(setText, nullptr, false);
    if (set.is_discarded() || !set.is_object() || !set.contains("icons") || !set["icons"].is_object()) {
        error = "the icon set is not a JSON object with an \"icons\" object";
        return std::nullopt;
    }
    const json noAliases = json::object();
    const json& aliases = set.contains("aliases") && set["aliases"].is_object() ? set["aliases"] : noAliases;
    // Starting from a full copy keeps the other members; aliases return only if CopyIcon writes
    // one.
    json out = set;
    out["icons"] = json::object();
    out.erase("aliases");
    std::string missing;
    for (const std::string& name : names) {
        if (!CopyIcon(set["icons"], aliases, name, out)) missing += (missing.empty() ? "" : ", ") + name;
    }
    if (!missing.empty()) {
        error = "the icon set has no " + missing;
        return std::nullopt;
    }
    return out.dump();
}

}  // namespace delvyn
