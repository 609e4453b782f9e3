#include "ui/DestroyTimer.h"

namespace delvyn {

void DestroyTimer::OnEnable() { StartSequence(DestroyLater()); }

Sequence DestroyTimer::DestroyLater() {
    co_await Wait(time);
    Node* target = GetNode();
    // Destroying the target ends this sequence too; nothing of it runs afterwards.
    if (target && target->Parent()) target->Destroy();
}

}  // namespace delvyn
