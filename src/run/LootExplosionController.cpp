/*
 * Shows a node for a fixed time; a new Explode stops the running sequence first, so its pending
 * switch-off cannot cut the new burst short.
 */
#include "run/LootExplosionController.h"

namespace delvyn {

LootExplosionController::LootExplosionController(Node& node) : burst(&node) { burst->SetActive(false); }

void LootExplosionController::Explode() {
    StopAllSequences();
    StartSequence(Burst());
}

Sequence LootExplosionController::Burst() {
    burst->SetActive(false);
    burst->SetActive(true);
    co_await Wait(BURST_SECONDS);
    burst->SetActive(false);
}

}  // namespace delvyn
