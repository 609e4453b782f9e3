#pragma once
// Which gear of the catalogue the armory shows in which dungeon's section: content the game ships
// beside the content document (content/armory.json in the data folder), read once when the
// armory is built and checked by `delvyn-content check` against the document.
//
//   {"sections": [{"DungeonID": 1, "LootIDs": [1, 2, 3]}, ...]}
//
// Sections appear in the file's order, tiles in their list's order.
#include <optional>
#include <string>
#include <vector>

#include "content/ContentProblem.h"
#include "platform/JsonFwd.h"

namespace delvyn {

struct ArmorySection {
    int DungeonID = 0;
    std::vector<int> LootIDs;
};

class ArmoryMap {
public:
    static constexpr const char* FILE_NAME = "armory.json";

    ArmoryMap() = default;
    explicit ArmoryMap(std::vector<ArmorySection> mapSections) : sections(std::move(mapSections)) {}

    // The map of a document; none when its shape is wrong, each fault in `problems` with its path.
    static std::optional<ArmoryMap> Read(const Json& document, std::vector<ContentProblem>& problems);
    // Reads and parses the file; none (with `error` set) when it cannot be read or is not a map.
    static std::optional<ArmoryMap> Load(const std::string& path, std::string& error);
    // The map in the game's data folder.
    static std::string ShippedPath();

    const std::vector<ArmorySection>& Sections() const { return sections; }

private:
    std::vector<ArmorySection> sections;
};

}  // namespace delvyn
