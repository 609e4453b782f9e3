#pragma once
// How big an enemy is; carried in the card record.
// Stored as its integer value in the content document.

namespace delvyn {

enum class EnemyType {
    Normal = 0,
    MiniBoss = 1,
    Boss = 2,
};

}  // namespace delvyn
