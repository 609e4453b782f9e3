/*
 * Routes attaching, detaching and activity changes through Sync and Disable, so OnEnable and
 * OnDisable run only when the enabled flag really flips.
 */
#include "platform/scene/Behaviour.h"

#include "platform/scene/Node.h"

namespace delvyn {

Behaviour::Behaviour() : token(std::make_shared<Behaviour*>(this)) {}

Behaviour::~Behaviour() {
    *token = nullptr;
    if (node) node->DetachBehaviour(*this);
    node = nullptr;
}

void Behaviour::AttachTo(Node& target) {
    if (node == &target) return;
    Detach();
    node = &target;
    target.AttachBehaviour(*this);
    Sync();
}

void Behaviour::Detach() {
    if (!node) return;
    Disable();
    // OnDisable may already have detached the behaviour, so node is tested again.
    if (node) node->DetachBehaviour(*this);
    node = nullptr;
}

void Behaviour::Sync() {
    const bool shouldBeEnabled = node && node->ActiveInHierarchy();
    if (shouldBeEnabled == enabled) return;
    if (shouldBeEnabled) {
        enabled = true;
        OnEnable();
    } else {
        Disable();
    }
}

void Behaviour::Disable() {
    if (!enabled) return;
    // Cleared before the callback, so a nested Disable returns at once.
    enabled = false;
    OnDisable();
    StopAllSequences();
}

void Behaviour::NodeDestroyed() {
    Disable();
    node = nullptr;
}

}  // namespace delvyn
