#pragma once
// A chest's burst effect (gear or coins): switched on, and off again after a second.
#include "platform/Scene.h"

namespace delvyn {

class LootExplosionController : public SequenceOwner {
public:
    static constexpr float BURST_SECONDS = 1.0f;

    explicit LootExplosionController(Node& burst);

    void Explode();
    bool IsShown() const { return burst->ActiveSelf(); }

private:
    Sequence Burst();

    Node* burst;
};

}  // namespace delvyn
