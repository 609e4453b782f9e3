/*
 * Turns a small JSON file into one id list per dungeon. Load reads and parses the file, then hands
 * the document to Read, which walks the sections and collects faults. The caller's Shape supplies
 * the list key and the fault wording, so maps with different keys share one walk. A single fault
 * withholds the whole result, yet the walk goes on so that faults in later sections are reported
 * too.
 */
#include "content/DungeonSections.h"

#include <fstream>
#include <sstream>

#include "platform/Json.h"

namespace delvyn {

namespace {
// The index counts from zero: At(2) gives "$.sections[2]", the third section.
std::string At(std::size_t section) { return "$.sections[" + std::to_string(section) + "]"; }

bool IsInt(const Json& value) { return value.is_number_integer(); }
}  // namespace

std::optional<std::vector<DungeonSections::Section>> DungeonSections::Read(const Json& document, const Shape& shape,
                                                                           std::vector<ContentProblem>& problems) {
    // The caller's list may already hold problems, so success is judged by growth: with 3 entries
    // at the start, 3 at the end means that this document added none.
    const std::size_t before = problems.size();
    const Json* list = document.is_object() ? FindKeyIgnoreCase(document, "sections") : nullptr;
    if (!list || !list->is_array()) {
        problems.push_back({"$", "expected an object with a \"sections\" array"});
        return std::nullopt;
    }
    const std::string key = shape.listKey;
    std::vector<Section> sections;
    for (std::size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        const Json* dungeon = entry.is_object() ? FindKeyIgnoreCase(entry, "DungeonID") : nullptr;
        const Json* ids = entry.is_object() ? FindKeyIgnoreCase(entry, key) : nullptr;
        // A section without an integer id is skipped before its list is checked, so faults in that
        // list surface only once the id is right.
        if (!dungeon || !IsInt(*dungeon)) {
            problems.push_back({At(i) + ".DungeonID", "expected a dungeon id"});
            continue;
        }
        if (!ids || !ids->is_array()) {
            problems.push_back({At(i) + "." + key, shape.listFault});
            continue;
        }
        Section section{dungeon->get<int>(), {}};
        for (std::size_t j = 0; j < ids->size(); ++j) {
            // A bad id does not stop the loop. With the key LootIDs, [1, "x", 3] in section 0
            // reports "$.sections[0].LootIDs[1]" and still reads the 3.
            if (IsInt((*ids)[j])) section.ids.push_back((*ids)[j].get<int>());
            else problems.push_back({At(i) + "." + key + "[" + std::to_string(j) + "]", shape.idFault});
        }
        sections.push_back(std::move(section));
    }
    // Sections collected next to a fault may lack ids, so they are dropped rather than returned in
    // part.
    if (problems.size() != before) return std::nullopt;
    return sections;
}

std::optional<std::vector<DungeonSections::Section>> DungeonSections::Load(const std::string& path, const Shape& shape,
                                                                           std::string& error) {
    // Binary mode hands the parser the bytes as stored, without newline translation.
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
    std::optional<std::vector<Section>> sections = Read(*parsed, shape, problems);
    // front() is valid because Read adds at least one problem before it returns none, and this
    // list started empty.
    if (!sections) error = path + ": " + problems.front().Text();
    return sections;
}

}  // namespace delvyn
