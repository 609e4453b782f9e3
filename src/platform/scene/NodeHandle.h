#pragma once
// A weak reference to a Node: it reads null once the node is destroyed. Tweens, animator tracks
// and input capture hold nodes through handles so that nothing dangles when a screen goes away.
#include <memory>

namespace delvyn {

class Node;

// Shared between a node and its handles; the node clears it in its destructor.
struct NodeAnchor {
    Node* node = nullptr;
};

class NodeHandle {
public:
    NodeHandle() = default;
    explicit NodeHandle(std::shared_ptr<NodeAnchor> a) : anchor(std::move(a)) {}

    Node* Get() const { return anchor ? anchor->node : nullptr; }
    Node* operator->() const { return Get(); }
    Node& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool Refers(const Node& node) const { return Get() == &node; }
    void Reset() { anchor.reset(); }

private:
    std::shared_ptr<NodeAnchor> anchor;
};

}  // namespace delvyn
