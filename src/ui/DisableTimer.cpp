/*
 * Each enabling starts a sequence that waits, then switches the node off.
 */
#include "ui/DisableTimer.h"

namespace delvyn {

void DisableTimer::OnEnable() { StartSequence(DisableLater()); }

Sequence DisableTimer::DisableLater() {
    co_await Wait(time);
    if (Node* target = GetNode()) target->SetActive(false);
}

}  // namespace delvyn
