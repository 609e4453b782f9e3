#pragma once
// A component attached to a node: a screen controller or a small effect. It is enabled while its
// node is active in the hierarchy: OnEnable runs when the node becomes active (or the behaviour
// is attached to an active node), OnDisable when it stops being active or is destroyed; after
// OnDisable the behaviour's timed sequences are stopped.
//
// The node does not own its behaviours. A behaviour detaches itself when it is destroyed (without
// OnDisable: its derived part is already gone); a destroyed node disables and detaches its own.
#include <memory>

#include "platform/Sequence.h"

namespace delvyn {

class Node;

class Behaviour : public SequenceOwner {
public:
    Behaviour();
    ~Behaviour() override;

    // Attaches to `node` (detaching from any other first).
    void AttachTo(Node& node);
    void Detach();
    Node* GetNode() const { return node; }
    bool IsEnabled() const { return enabled; }

protected:
    virtual void OnEnable() {}
    virtual void OnDisable() {}

private:
    friend class Node;

    // Brings `enabled` in line with the node's activity, running OnEnable or OnDisable.
    void Sync();
    void Disable();
    void NodeDestroyed();
    const std::shared_ptr<Behaviour*>& Token() const { return token; }

    Node* node = nullptr;
    bool enabled = false;
    // Lets the node's notification pass notice a behaviour destroyed by an earlier callback.
    std::shared_ptr<Behaviour*> token;
};

}  // namespace delvyn
