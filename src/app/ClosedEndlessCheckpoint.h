#pragma once
// A shop checkpoint whose shop is not part of this build yet: the player passes straight through
// and is still awarded the checkpoint's tickets. Replaced by the endless shop when it is built into
// the game.
#include "common/DebugLog.h"
#include "endless/EndlessCheckpoint.h"

namespace delvyn {

class ClosedEndlessCheckpoint final : public EndlessCheckpoint {
public:
    void Open(const EndlessShopPhase&, std::function<void()> leaving) override {
        DebugLog::Developer("ENDLESS SHOP: not built into this game yet; the checkpoint is passed");
        leaving();
    }
};

}  // namespace delvyn
