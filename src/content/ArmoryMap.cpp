/*
 * Builds an ArmoryMap from sections that DungeonSections reads, either out of a parsed document or
 * from a file. Both routes share SHAPE, which names the id list and its error texts, and end in
 * FromSections.
 */
#include "content/ArmoryMap.h"

#include "content/DungeonSections.h"
#include "platform/ShippedData.h"

namespace delvyn {

namespace {
constexpr DungeonSections::Shape SHAPE{"LootIDs", "expected an array of loot ids", "expected a loot id"};

std::optional<ArmoryMap> FromSections(std::optional<std::vector<DungeonSections::Section>> read) {
    // A failed read stays distinct from an empty list, which still gives a map.
    if (!read) return std::nullopt;
    std::vector<ArmorySection> sections;
    sections.reserve(read->size());
    for (DungeonSections::Section& section : *read) sections.push_back({section.dungeonID, std::move(section.ids)});
    return ArmoryMap(std::move(sections));
}
}  // namespace

std::string ArmoryMap::ShippedPath() { return ShippedData::Path(std::string("content/") + FILE_NAME); }

std::optional<ArmoryMap> ArmoryMap::Read(const Json& document, std::vector<ContentProblem>& problems) {
    return FromSections(DungeonSections::Read(document, SHAPE, problems));
}

std::optional<ArmoryMap> ArmoryMap::Load(const std::string& path, std::string& error) {
    return FromSections(DungeonSections::Load(path, SHAPE, error));
}

}  // namespace delvyn
