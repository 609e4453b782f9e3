#pragma once
// One deck of a combat phase: cards that are shuffled together and played before the next deck's.
#include <memory>
#include <vector>

#include "endless/EndlessCard.h"

namespace delvyn {

struct EndlessDeck {
    std::vector<std::shared_ptr<const EndlessCard>> cards;
};

}  // namespace delvyn
