#pragma once
// Taking a bad value out of a JSON document so that the record reads without it: the member then
// keeps its starting value. The path is a read error's (".PlayerZones[2].Attempts"); keys on it
// match ignoring letter case, as the field tables read them.
#include <string_view>

#include <nlohmann/json.hpp>

namespace delvyn {

// Erases the value the path leads to: a key from its object (every spelling of it), or an element
// from its array. False when the path leads nowhere in root or is empty (the document itself).
bool EraseAtPath(nlohmann::json& root, std::string_view path);

// The first key of a path (".PlayerID[...]" gives "PlayerID"); empty when it starts with an index.
std::string_view FirstKeyOf(std::string_view path);

}  // namespace delvyn
