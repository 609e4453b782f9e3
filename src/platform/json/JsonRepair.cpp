/*
 * Turns a read error's path into key and index steps, follows them down from the root and erases
 * what the last one names. Keys are compared ignoring case, so one step can match several keys of
 * an object. A step that does not fit the document ends the walk with false before anything is
 * erased.
 */
#include "platform/json/JsonRepair.h"

#include <charconv>
#include <string>
#include <vector>

#include "platform/json/JsonValue.h"

namespace delvyn {

namespace {

// The flag selects the member in use: index when isIndex is set, key otherwise.
struct Step {
    bool isIndex = false;
    std::string key;
    std::size_t index = 0;
};

// For example, ".Zones[2].ZoneID" becomes the key Zones, the index 2 and the key ZoneID. On false,
// steps may already hold the pieces read before the bad one, so the caller must not use it.
bool SplitPath(std::string_view path, std::vector<Step>& steps) {
    std::size_t at = 0;
    while (at < path.size()) {
        Step step;
        if (path[at] == '.') {
            const std::size_t end = path.find_first_of(".[", at + 1);
            step.key = std::string(path.substr(at + 1, end == std::string_view::npos ? end : end - at - 1));
            at = end == std::string_view::npos ? path.size() : end;
        } else if (path[at] == '[') {
            const std::size_t close = path.find(']', at);
            if (close == std::string_view::npos) return false;
            const char* first = path.data() + at + 1;
            const char* last = path.data() + close;
            auto [end, ec] = std::from_chars(first, last, step.index);
            // Refuses "[]" and an index too large for size_t through ec, and "[2x]" because
            // parsing stops before the bracket.
            if (ec != std::errc() || end != last) return false;
            step.isIndex = true;
            at = close + 1;
        } else {
            return false;
        }
        steps.push_back(std::move(step));
    }
    return !steps.empty();
}

// The object's keys that read as `key`, in the object's order.
std::vector<std::string> Spellings(const nlohmann::json& object, const std::string& key) {
    std::vector<std::string> found;
    for (const auto& item : object.items()) {
        if (EqualsIgnoreCase(item.key(), key)) found.push_back(item.key());
    }
    return found;
}

}  // namespace

// The result is a view into path, so it must not outlive that text. For ".Zones[2]" the bracket is
// at 6, which gives the 5 characters from position 1.
std::string_view FirstKeyOf(std::string_view path) {
    if (path.empty() || path.front() != '.') return {};
    const std::size_t end = path.find_first_of(".[", 1);
    return path.substr(1, end == std::string_view::npos ? end : end - 1);
}

bool EraseAtPath(nlohmann::json& root, std::string_view path) {
    std::vector<Step> steps;
    if (!SplitPath(path, steps)) return false;
    nlohmann::json* at = &root;
    // Stops one step short, leaving at on the container that holds the value to erase.
    for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
        const Step& step = steps[i];
        if (step.isIndex) {
            if (!at->is_array() || step.index >= at->size()) return false;
            at = &(*at)[step.index];
            continue;
        }
        if (!at->is_object()) return false;
        // The field table read every spelling in order; the one that failed is the one that holds
        // a container the rest of the path can go into.
        nlohmann::json* next = nullptr;
        for (const std::string& spelling : Spellings(*at, step.key)) {
            nlohmann::json& candidate = (*at)[spelling];
            if (candidate.is_object() || candidate.is_array()) next = &candidate;
        }
        if (!next) return false;
        at = next;
    }
    const Step& last = steps.back();
    if (last.isIndex) {
        if (!at->is_array() || last.index >= at->size()) return false;
        // Later elements move down by one: after erasing [2], the old [3] is the new [2], so paths
        // gathered earlier may no longer fit.
        at->erase(last.index);
        return true;
    }
    if (!at->is_object()) return false;
    const std::vector<std::string> spellings = Spellings(*at, last.key);
    // The names were copied out first, so erasing does not upset a walk over the object.
    for (const std::string& spelling : spellings) at->erase(spelling);
    return !spellings.empty();
}

}  // namespace delvyn
