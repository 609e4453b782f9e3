#pragma once
// The content document the server hands out on "assets", read once at start. The server itself
// needs only a little of it: the zones in document order (for a new account's zone progress) and
// the version (for the log). The game's own catalogue reads the rest on the device.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace delvyn::backend {

class ContentDocument {
public:
    struct Zone {
        int dungeonID = 0;
        int zoneID = 0;
    };

    // Throw std::runtime_error naming the source and what is wrong.
    static ContentDocument FromFile(const std::filesystem::path& file);
    static ContentDocument FromText(const std::string& text, const std::string& source);

    // The document as served: compact JSON, keys in their original order.
    const std::string& Text() const { return text; }
    // Every zone of every dungeon, dungeons and zones in document order.
    const std::vector<Zone>& Zones() const { return zones; }
    // The VersionNum of the document's version record, or "" when it has none.
    const std::string& Version() const { return version; }

private:
    std::string text;
    std::vector<Zone> zones;
    std::string version;
};

}  // namespace delvyn::backend
