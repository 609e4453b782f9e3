#include "content/BestiaryMap.h"

#include <fstream>
#include <sstream>

#include "platform/Json.h"
#include "platform/ShippedData.h"

namespace delvyn {

namespace {
std::string At(std::size_t section) { return "$.sections[" + std::to_string(section) + "]"; }

bool IsInt(const Json& value) { return value.is_number_integer(); }
}  // namespace

std::string BestiaryMap::ShippedPath() { return ShippedData::Path(std::string("content/") + FILE_NAME); }

std::optional<BestiaryMap> BestiaryMap::Read(const Json& document, std::vector<ContentProblem>& problems) {
    const std::size_t before = problems.size();
    const Json* list = document.is_object() ? FindKeyIgnoreCase(document, "sections") : nullptr;
    if (!list || !list->is_array()) {
        problems.push_back({"$", "expected an object with a \"sections\" array"});
        return std::nullopt;
    }
    std::vector<BestiarySection> sections;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const Json* dungeon = entry.is_object() ? FindKeyIgnoreCase(entry, "DungeonID") : nullptr;
        const Json* enemies = entry.is_object() ? FindKeyIgnoreCase(entry, "EnemyIDs") : nullptr;
        if (!dungeon || !IsInt(*dungeon)) {
            problems.push_back({At(i) + ".DungeonID", "expected a dungeon id"});
            continue;
        }
        if (!enemies || !enemies->is_array()) {
            problems.push_back({At(i) + ".EnemyIDs", "expected an array of enemy card ids"});
            continue;
        }
        BestiarySection section{dungeon->get<int>(), {}};
        for (std::size_t j = 0; j < enemies->size(); ++j) {
            if (IsInt((*enemies)[j])) section.EnemyIDs.push_back((*enemies)[j].get<int>());
            else problems.push_back({At(i) + ".EnemyIDs[" + std::to_string(j) + "]", "expected an enemy card id"});
        }
        sections.push_back(std::move(section));
    }
    if (problems.size() != before) return std::nullopt;
    return BestiaryMap(std::move(sections));
}

std::optional<BestiaryMap> BestiaryMap::Load(const std::string& path, std::string& error) {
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
    std::optional<BestiaryMap> map = Read(*parsed, problems);
    if (!map) error = path + ": " + problems.front().Text();
    return map;
}

}  // namespace delvyn
