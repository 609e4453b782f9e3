#pragma once
// A shop checkpoint of the endless attempt as the attempt sees it: it opens the shop for a phase
// and hears once when the player leaves it (the tickets are then the attempt's to award). The
// endless shop implements it; tests give a stand-in that leaves at once.
#include <functional>

namespace delvyn {

struct EndlessShopPhase;

class EndlessCheckpoint {
public:
    virtual ~EndlessCheckpoint() = default;

    // Opens the shop in the slide-out area with the phase's offers; `leaving` is called once, when
    // the player taps back on the offers' list.
    virtual void Open(const EndlessShopPhase& phase, std::function<void()> leaving) = 0;
};

}  // namespace delvyn
