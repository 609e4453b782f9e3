/*
 * Turns the content file into a checked ContentDocument holding its zones, version and JSON text.
 * FromFile reads the bytes and passes them to FromText, which runs ReadZones and ReadVersion.
 * Their RequestErrors become std::runtime_error with the file's name in front, since a bad file
 * should fail the start, not look like a refused request.
 */
#include "ContentDocument.h"

#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>

#include "JsonRecord.h"
#include "RequestError.h"

namespace delvyn::backend {
namespace {

// Flattens the zones of all dungeons in document order: dungeon 1 with zones 10 and 11, then
// dungeon 2 with zone 20, gives {1,10}, {1,11}, {2,20}. New accounts number their zones by this
// order and open the first, so reordering the file changes both.
std::vector<ContentDocument::Zone> ReadZones(const nlohmann::ordered_json& document) {
    std::vector<ContentDocument::Zone> zones;
    if (!document.contains("dungeons")) return zones;
    const auto& dungeons = document["dungeons"];
    if (!dungeons.is_array()) throw RequestError("\"dungeons\" must be an array");
    // Shared by all dungeons, so a zone id may not be repeated in another dungeon either.
    std::set<int> seen;
    for (const auto& value : dungeons) {
        JsonRecord dungeon(value, "dungeon");
        int dungeonID = dungeon.Int("DungeonID");
        const auto* dungeonZones = dungeon.Find("Zones");
        if (!dungeonZones || dungeonZones->is_null()) continue;
        if (!dungeonZones->is_array())
            throw RequestError("the Zones of dungeon " + std::to_string(dungeonID) + " must be an array");
        for (const auto& zoneValue : *dungeonZones) {
            int zoneID = JsonRecord(zoneValue, "zone").Int("ZoneID");
            if (!seen.insert(zoneID).second) {
                throw RequestError("zone " + std::to_string(zoneID) + " occurs twice");
            }
            zones.push_back({dungeonID, zoneID});
        }
    }
    return zones;
}

std::string ReadVersion(const nlohmann::ordered_json& document) {
    // A missing version is allowed and stays empty; BackendServer logs it as "unknown".
    if (!document.contains("version") || document["version"].is_null()) return "";
    return JsonRecord(document["version"], "version record").String("VersionNum").value_or("");
}

}  // namespace

ContentDocument ContentDocument::FromText(const std::string& source, const std::string& name) {
    std::string_view body = source;
    // Drops a leading UTF-8 byte order mark, which is not part of the JSON.
    if (body.substr(0, 3) == "\xEF\xBB\xBF") body.remove_prefix(3);
    auto document = nlohmann::ordered_json::parse(body, nullptr, false);
    if (document.is_discarded()) throw std::runtime_error(name + ": the content document is not valid JSON");
    if (!document.is_object()) throw std::runtime_error(name + ": the content document must be a JSON object");
    ContentDocument content;
    try {
        content.zones = ReadZones(document);
        content.version = ReadVersion(document);
    } catch (const RequestError& error) {
        throw std::runtime_error(name + ": " + error.what());
    }
    // ReadZones accepts a document without dungeons, so this is where one is refused.
    if (content.zones.empty()) throw std::runtime_error(name + ": the content document has no zones");
    // Written back without the file's whitespace but with its key order, which ordered_json keeps;
    // this is the text the "assets" route sends.
    content.text = document.dump();
    return content;
}

ContentDocument ContentDocument::FromFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the content file " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    return FromText(text.str(), file.string());
}

}  // namespace delvyn::backend
