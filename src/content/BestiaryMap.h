#pragma once
// Which enemies the inn's bestiary shows in which dungeon's section: content the game ships beside
// the content document (content/bestiary.json in the data folder), read once when the bestiary is
// built. Tiles sit two to a row, the first of each pair on the row's left side.
//
//   {"sections": [{"DungeonID": 1, "EnemyIDs": [101, 102, 103]}, ...]}
//
// Sections appear in the file's order, tiles in their list's order.
#include <optional>
#include <string>
#include <vector>

#include "content/ContentProblem.h"
#include "platform/JsonFwd.h"

namespace delvyn {

struct BestiarySection {
    int DungeonID = 0;
    std::vector<int> EnemyIDs;
};

class BestiaryMap {
public:
    static constexpr const char* FILE_NAME = "bestiary.json";

    BestiaryMap() = default;
    explicit BestiaryMap(std::vector<BestiarySection> mapSections) : sections(std::move(mapSections)) {}

    // The map of a document; none when its shape is wrong, each fault in `problems` with its path.
    static std::optional<BestiaryMap> Read(const Json& document, std::vector<ContentProblem>& problems);
    // Reads and parses the file; none (with `error` set) when it cannot be read or is not a map.
    static std::optional<BestiaryMap> Load(const std::string& path, std::string& error);
    // The map in the game's data folder.
    static std::string ShippedPath();

    const std::vector<BestiarySection>& Sections() const { return sections; }

private:
    std::vector<BestiarySection> sections;
};

}  // namespace delvyn
