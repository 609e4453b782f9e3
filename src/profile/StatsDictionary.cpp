/*
 * Looks names up by scanning the entries from the front and adds new ones at the back.
 */
#include "profile/StatsDictionary.h"

#include <algorithm>
#include <stdexcept>

namespace delvyn {

StatsDictionary::iterator StatsDictionary::find(std::string_view name) {
    return std::find_if(entries.begin(), entries.end(), [name](const Entry& entry) { return entry.first == name; });
}

StatsDictionary::const_iterator StatsDictionary::find(std::string_view name) const {
    return std::find_if(entries.begin(), entries.end(), [name](const Entry& entry) { return entry.first == name; });
}

// An existing name is found first, so this adds no duplicates. Adding an entry may move the
// vector's storage, so do not hold the returned reference or an iterator across another insertion.
int& StatsDictionary::operator[](std::string_view name) {
    iterator found = find(name);
    if (found != entries.end()) return found->second;
    entries.emplace_back(std::string(name), 0);
    return entries.back().second;
}

// Unlike operator[], never adds: an absent name throws std::out_of_range.
int StatsDictionary::at(std::string_view name) const {
    const_iterator found = find(name);
    if (found == entries.end()) throw std::out_of_range("no statistic " + std::string(name));
    return found->second;
}

}  // namespace delvyn
