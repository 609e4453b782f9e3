#pragma once
// What went wrong while reading a value, and where: the path is built while the reader
// unwinds (".Zones", "[2]", ".ZoneID"), so the final text points at the offending value,
// for example "Dungeon.Zones[2].ZoneID: expected a number, got string".
#include <string>
#include <string_view>

namespace delvyn {

class JsonReadError {
public:
    std::string path;
    std::string message;

    // Puts a path piece in front of the path gathered so far.
    void Prepend(std::string_view piece);
    // "<recordName><path>: <message>"; recordName may be empty.
    std::string Text(std::string_view recordName) const;
};

}  // namespace delvyn
