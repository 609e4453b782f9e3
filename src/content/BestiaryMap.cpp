/*
 * Builds the bestiary's map from sections that DungeonSections reads; Read and Load differ only in
 * their input and in how they report errors, and both end in FromSections.
 */
#include "content/BestiaryMap.h"

#include "content/DungeonSections.h"
#include "platform/ShippedData.h"

namespace delvyn {

namespace {
constexpr DungeonSections::Shape SHAPE{"EnemyIDs", "expected an array of enemy card ids", "expected an enemy card id"};

std::optional<BestiaryMap> FromSections(std::optional<std::vector<DungeonSections::Section>> read) {
    // A failed read stays none, so callers can tell it from a map without sections.
    if (!read) return std::nullopt;
    std::vector<BestiarySection> sections;
    sections.reserve(read->size());
    // Moves each id list instead of copying it, keeping the section order.
    for (DungeonSections::Section& section : *read) sections.push_back({section.dungeonID, std::move(section.ids)});
    return BestiaryMap(std::move(sections));
}
}  // namespace

std::string BestiaryMap::ShippedPath() { return ShippedData::Path(std::string("content/") + FILE_NAME); }

std::optional<BestiaryMap> BestiaryMap::Read(const Json& document, std::vector<ContentProblem>& problems) {
    return FromSections(DungeonSections::Read(document, SHAPE, problems));
}

std::optional<BestiaryMap> BestiaryMap::Load(const std::string& path, std::string& error) {
    return FromSections(DungeonSections::Load(path, SHAPE, error));
}

}  // namespace delvyn
