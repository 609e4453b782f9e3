#pragma once
// Position of the first record with each id in a list, so that "the first record with that id"
// lookups do not walk the list.
#include <cstddef>
#include <optional>
#include <unordered_map>

namespace delvyn {

class IdIndex {
public:
    // Keeps the earlier position when the id is already known.
    void Add(int id, std::size_t position) { positions.emplace(id, position); }
    std::optional<std::size_t> Find(int id) const {
        auto found = positions.find(id);
        if (found == positions.end()) return std::nullopt;
        return found->second;
    }
    std::size_t Size() const { return positions.size(); }

private:
    std::unordered_map<int, std::size_t> positions;
};

}  // namespace delvyn
