#pragma once
// The shape the armory's and the bestiary's maps share: a list of sections, one per dungeon, each
// with a list of ids, in a small JSON file the game ships beside the content document:
//
//   {"sections": [{"DungeonID": 1, "<ListKey>": [1, 2, 3]}, ...]}
//
// Read checks the shape and names every fault with its path; what the ids mean is the map's to check.
#include <optional>
#include <string>
#include <vector>

#include "content/ContentProblem.h"
#include "platform/JsonFwd.h"

namespace delvyn {

class DungeonSections {
public:
    struct Section {
        int dungeonID = 0;
        std::vector<int> ids;
    };

    // A map's key for its id lists and how its faults read.
    struct Shape {
        const char* listKey;    // "LootIDs"
        const char* listFault;  // "expected an array of loot ids"
        const char* idFault;    // "expected a loot id"
    };

    static std::optional<std::vector<Section>> Read(const Json& document, const Shape& shape,
                                                    std::vector<ContentProblem>& problems);
    // The sections of a file; none (with `error` set: the path and the first fault) when the file
    // cannot be read, is not JSON or is not of this shape.
    static std::optional<std::vector<Section>> Load(const std::string& path, const Shape& shape, std::string& error);
};

}  // namespace delvyn
