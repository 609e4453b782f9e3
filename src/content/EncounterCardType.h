#pragma once
// The kind of an encounter card; picks the card record's kind when the content is read.
// Stored as its integer value in the content document.

namespace delvyn {

enum class EncounterCardType {
    Enemy = 0,
    Treasure = 1,
    Bonfire = 2,
    Nothing = 3,
};

}  // namespace delvyn
