#pragma once
// Whether a zone ends its dungeon with a boss; carried in the zone record.
// Stored as its integer value in the content document.

namespace delvyn {

enum class ZoneType {
    Standard = 0,
    Boss = 1,
};

}  // namespace delvyn
