#pragma once
// A shop checkpoint that opens nothing: it remembers each opening and leaves when the test says
// (or at once, when `leaveAtOnce` is set).
#include <functional>
#include <vector>

#include "endless/EndlessCheckpoint.h"

namespace delvyn::test {

class StandInCheckpoint final : public EndlessCheckpoint {
public:
    void Open(const EndlessShopPhase& phase, std::function<void()> leaving) override {
        opened.push_back(&phase);
        leave = std::move(leaving);
        if (leaveAtOnce) Leave();
    }
    void Leave() {
        if (auto once = std::move(leave)) {
            leave = nullptr;
            once();
        }
    }

    bool leaveAtOnce = true;
    std::vector<const EndlessShopPhase*> opened;
    std::function<void()> leave;
};

}  // namespace delvyn::test
