#include "content/ArmoryMap.h"

#include <fstream>
#include <sstream>

#include "platform/Json.h"
#include "platform/ShippedData.h"

namespace delvyn {

namespace {
std::string At(std::size_t section) { return "$.sections[" + std::to_string(section) + "]"; }

bool IsInt(const Json& value) { return value.is_number_integer(); }
}  // namespace

std::string ArmoryMap::ShippedPath() { return ShippedData::Path(std::string("content/") + FILE_NAME); }

std::optional<ArmoryMap> ArmoryMap::Read(const Json& document, std::vector<ContentProblem>& problems) {
    const std::size_t before = problems.size();
    const Json* list = document.is_object() ? FindKeyIgnoreCase(document, "sections") : nullptr;
    if (!list || !list->is_array()) {
        problems.push_back({"$", "expected an object with a \"sections\" array"});
        return std::nullopt;
    }
    std::vector<ArmorySection> sections;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const Json* dungeon = entry.is_object() ? FindKeyIgnoreCase(entry, "DungeonID") : nullptr;
        const Json* loot = entry.is_object() ? FindKeyIgnoreCase(entry, "LootIDs") : nullptr;
        if (!dungeon || !IsInt(*dungeon)) {
            problems.push_back({At(i) + ".DungeonID", "expected a dungeon id"});
            continue;
        }
        if (!loot || !loot->is_array()) {
            problems.push_back({At(i) + ".LootIDs", "expected an array of loot ids"});
            continue;
        }
        ArmorySection section{dungeon->get<int>(), {}};
        for (std::size_t j = 0; j < loot->size(); ++j) {
            if (IsInt((*loot)[j])) section.LootIDs.push_back((*loot)[j].get<int>());
            else problems.push_back({At(i) + ".LootIDs[" + std::to_string(j) + "]", "expected a loot id"});
        }
        sections.push_back(std::move(section));
    }
    if (problems.size() != before) return std::nullopt;
    return ArmoryMap(std::move(sections));
}

std::optional<ArmoryMap> ArmoryMap::Load(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    std::optional<Json> parsed = ParseJson(text.str());
    if (!parsed) {
        error = path + " is not well-formed JSON";
        return std::nullopt;
    }
    std::vector<ContentProblem> problems;
    std::optional<ArmoryMap> map = Read(*parsed, problems);
    if (!map) error = path + ": " + problems.front().Text();
    return map;
}

}  // namespace delvyn
