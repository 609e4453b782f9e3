#include "run/PlayerDeathController.h"

#include "run/RunHooks.h"
#include "ui/RequireNode.h"

namespace delvyn {

PlayerDeathController::PlayerDeathController(Node& node)
    : panel(&node), deathMark(&RequireNode(node, "deathMark")), defeatText(&RequireNode(node, "defeatText")) {
    ResetDeath();
}

void PlayerDeathController::StartDeath(std::function<void()> afterDeath) {
    StopAllSequences();
    StartSequence(Death(std::move(afterDeath)));
}

Sequence PlayerDeathController::Death(std::function<void()> afterDeath) {
    co_await Wait(deathMarkTime);
    deathMark->SetActive(true);
    co_await Wait(textTime);
    defeatText->SetActive(true);
    co_await Wait(animationLength);
    RunHooks::Instance().Sfx("Defeated", 1);
    RunHooks::Instance().Effect("Defeat", *panel);
    co_await Wait(AFTER_EFFECT_SECONDS);
    if (afterDeath) afterDeath();
}

void PlayerDeathController::ResetDeath() {
    StopAllSequences();
    deathMark->SetActive(false);
    defeatText->SetActive(false);
}

}  // namespace delvyn
