#pragma once
// Statistic name to value, kept in insertion order: the order the Stats text is written in.
// A handful of entries, so a flat list is searched directly.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace delvyn {

class StatsDictionary {
public:
    using Entry = std::pair<std::string, int>;
    using iterator = std::vector<Entry>::iterator;
    using const_iterator = std::vector<Entry>::const_iterator;

    iterator find(std::string_view name);
    const_iterator find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != end(); }
    // The value under name, added as 0 at the end when absent.
    int& operator[](std::string_view name);
    // The value under name; name must be present.
    int at(std::string_view name) const;

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }

    bool operator==(const StatsDictionary&) const = default;

private:
    std::vector<Entry> entries;
};

}  // namespace delvyn
