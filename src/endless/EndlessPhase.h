#pragma once
// One step of the endless dungeon's phase list: a combat phase or a shop checkpoint.
#include "endless/PhaseType.h"

namespace delvyn {

struct EndlessPhase {
    virtual ~EndlessPhase() = default;

    PhaseType phaseType = PhaseType::Combat;
};

}  // namespace delvyn
