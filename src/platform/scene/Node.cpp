/*
 * Implements the scene tree, in which a node owns its children and parts but holds its parent,
 * scene and behaviours by plain pointer. Moves are built from Detach and Adopt, which update the
 * parent and scene links without syncing behaviours. Their callers compare ActiveInHierarchy
 * before and after, and run SyncBehaviours only once the tree is whole again. World placement,
 * opacity, sorting and activity are worked out on each call by walking up the parents.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "common/DebugLog.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Button.h"
#include "platform/scene/DragHandler.h"
#include "platform/scene/Image.h"
#include "platform/scene/RichText.h"
#include "platform/scene/Scene.h"

namespace delvyn {

Node::Node(std::string n) : name(std::move(n)) {}

Node::~Node() {
    // Handles share this anchor, so clearing it first makes the node read as gone even to the
    // callbacks below.
    if (anchor) anchor->node = nullptr;
    // The scene was given a reference to the animator, so it has to let go before the animator is
    // freed.
    if (scene && animator) scene->UnregisterAnimator(*animator);
    // Behaviours first, while the subtree is whole: OnDisable may still look at it.
    const std::vector<Behaviour*> attached = behaviours;
    // The loop runs over a copy because a callback may detach or destroy other behaviours. The
    // search compares addresses only, so a destroyed one is skipped without being touched.
    for (Behaviour* behaviour : attached) {
        if (std::find(behaviours.begin(), behaviours.end(), behaviour) == behaviours.end()) continue;
        behaviour->NodeDestroyed();
    }
    behaviours.clear();
    // Children go one by one so that each still sees a valid parent while it is destroyed.
    while (!children.empty()) {
        // Taken out of the list before it is destroyed, so callbacks that walk the children do not
        // meet a half-destroyed node.
        std::unique_ptr<Node> child = std::move(children.back());
        children.pop_back();
        child.reset();
    }
}

// ---- tree ----

Node& Node::AddChild(std::string childName) { return AddChild(std::make_unique<Node>(std::move(childName))); }

Node& Node::AddChild(std::unique_ptr<Node> child) {
    Node& added = *child;
    // A subtree without a parent can be active by itself, so joining an inactive parent turns its
    // behaviours off.
    const bool wasActive = added.ActiveInHierarchy();
    Adopt(std::move(child));
    if (added.ActiveInHierarchy() != wasActive) added.SyncBehaviours();
    return added;
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    if (child->scene != scene) child->SetSceneRecursive(scene);
    children.push_back(std::move(child));
}

// Hands over ownership, or null when the node is not a direct child. Behaviours are not told; that
// is left to the caller.
std::unique_ptr<Node> Node::Detach(Node& child) {
    const auto it = std::find_if(children.begin(), children.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children.erase(it);
    owned->parent = nullptr;
    if (owned->scene) owned->SetSceneRecursive(nullptr);
    return owned;
}

std::unique_ptr<Node> Node::RemoveChild(Node& child) {
    const bool wasActive = child.ActiveInHierarchy();
    std::unique_ptr<Node> owned = Detach(child);
    // A child taken from an inactive parent can become active on its own, in which case its
    // behaviours are enabled here.
    if (owned && owned->ActiveInHierarchy() != wasActive) owned->SyncBehaviours();
    return owned;
}

void Node::SetParent(Node& newParent) {
    if (parent == &newParent) return;
    // Never under itself: that would cut the subtree off from everything.
    for (const Node* n = &newParent; n; n = n->parent) {
        if (n == this) {
            DebugLog::Developer("scene: cannot move node '" + name + "' under its own descendant");
            return;
        }
    }
    const bool wasActive = ActiveInHierarchy();
    std::unique_ptr<Node> self = parent ? parent->Detach(*this) : nullptr;
    if (!self) {
        DebugLog::Developer("scene: node '" + name + "' has no parent that owns it; not moved");
        return;
    }
    newParent.Adopt(std::move(self));
    // Only the net change counts: a move between two active parents runs neither OnDisable nor
    // OnEnable.
    if (ActiveInHierarchy() != wasActive) SyncBehaviours();
}

void Node::Destroy() {
    if (!parent) {
        DebugLog::Developer("scene: node '" + name + "' has no parent and cannot destroy itself");
        return;
    }
    // Detach clears parent and scene first, so OnDisable callbacks see this node without either.
    // The reset then frees this object, and no member may be used after it.
    std::unique_ptr<Node> self = parent->Detach(*this);
    self.reset();
}

// The list is read afresh on each pass, so callbacks may add or remove children meanwhile.
void Node::DestroyChildren() {
    while (!children.empty()) children.back()->Destroy();
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    const auto& siblings = parent->children;
    const auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == this; });
    return static_cast<int>(it - siblings.begin());
}

void Node::SetSiblingIndex(size_t index) {
    if (!parent) return;
    auto& siblings = parent->children;
    const size_t from = static_cast<size_t>(SiblingIndex());
    // The index is the final position, counted after removal, and too large a value means last.
    // Moving A to 2 in A, B, C, D gives B, C, A, D.
    index = std::min(index, siblings.size() - 1);
    if (from == index) return;
    std::unique_ptr<Node> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void Node::SetAsLastSibling() {
    if (parent) SetSiblingIndex(parent->children.size() - 1);
}

void Node::SetAsFirstSibling() { SetSiblingIndex(0); }

// Among children of the same name, the first in sibling order is found.
Node* Node::FindChild(std::string_view childName) const {
    for (const auto& child : children) {
        if (child->name == childName) return child.get();
    }
    return nullptr;
}

// Empty parts are skipped, so "a//b" finds the same node as "a/b", and an empty path gives this
// node itself.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty() && node) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        if (!part.empty()) node = node->FindChild(part);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Node*>(node);
}

std::string Node::Path() const {
    std::vector<const Node*> chain;
    // The topmost node is left out, so the result fits that node's Find: "play" under "menu" under
    // the root gives "menu/play".
    for (const Node* n = this; n->parent; n = n->parent) chain.push_back(n);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name;
    }
    return path;
}

// ---- geometry ----

void Node::SetOpacity(float value) { opacity = std::clamp(value, 0.0f, 1.0f); }

Affine Node::WorldTransform() const { return parent ? ComposeWorld(parent->WorldTransform()) : LocalTransform(); }

// The upright box around the four transformed corners, which is larger than a rotated node: a 10
// by 10 square turned by 45 degrees gives about 14.1 by 14.1. ContainsPoint tests the real shape
// instead.
Rect Node::WorldRect() const {
    const Affine world = WorldTransform();
    const float hw = size.x * 0.5f;
    const float hh = size.y * 0.5f;
    const Vec2 corners[4] = {world.Apply({-hw, -hh}), world.Apply({hw, -hh}), world.Apply({hw, hh}),
                             world.Apply({-hw, hh})};
    float minX = corners[0].x, maxX = corners[0].x, minY = corners[0].y, maxY = corners[0].y;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

float Node::WorldOpacity() const { return parent ? parent->WorldOpacity() * opacity : opacity; }

bool Node::ContainsPoint(Vec2 canvasPoint) const { return ContainsPoint(canvasPoint, WorldTransform()); }

bool Node::ContainsPoint(Vec2 canvasPoint, const Affine& world) const {
    Affine inverse;
    // A transform that cannot be inverted, such as a scale of zero, leaves no area to hit.
    if (!world.Invert(inverse)) return false;
    const Vec2 local = inverse.Apply(canvasPoint);
    // Local space has its origin at the centre, so a width of 100 spans -50 to 50, edges included.
    return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f;
}

// ---- sorting ----

void Node::SetSorting(int drawLayer, int drawOrder) {
    layer = drawLayer;
    order = drawOrder;
    overridesSorting = true;
}

// The nearest node upwards that overrides sorting decides. EffectiveOrder follows the same rule,
// so layer and order come from the same node.
int Node::EffectiveLayer() const {
    for (const Node* n = this; n; n = n->parent) {
        if (n->overridesSorting) return n->layer;
    }
    return 0;
}

int Node::EffectiveOrder() const {
    for (const Node* n = this; n; n = n->parent) {
        if (n->overridesSorting) return n->order;
    }
    return 0;
}

// ---- activity ----

bool Node::ActiveInHierarchy() const {
    for (const Node* n = this; n; n = n->parent) {
        if (!n->activeSelf) return false;
    }
    return true;
}

void Node::SetActive(bool active) {
    if (activeSelf == active) return;
    const bool wasActive = ActiveInHierarchy();
    activeSelf = active;
    // Under an inactive ancestor the flag changes but the effective activity does not, so no
    // callback runs.
    if (ActiveInHierarchy() != wasActive) SyncBehaviours();
}

void Node::CollectBehaviourTokens(std::vector<std::shared_ptr<Behaviour*>>& out) const {
    for (const Behaviour* behaviour : behaviours) out.push_back(behaviour->Token());
    for (const auto& child : children) {
        // Below an inactive node nothing changed.
        if (child->activeSelf) child->CollectBehaviourTokens(out);
    }
}

void Node::SyncBehaviours() {
    // Tokens are shared, so they outlive a behaviour destroyed by an earlier callback and then
    // hold null.
    std::vector<std::shared_ptr<Behaviour*>> tokens;
    CollectBehaviourTokens(tokens);
    // Each callback may change the tree or destroy other behaviours; Sync checks afresh.
    for (const auto& token : tokens) {
        if (Behaviour* behaviour = *token) behaviour->Sync();
    }
}

void Node::AttachBehaviour(Behaviour& behaviour) {
    if (std::find(behaviours.begin(), behaviours.end(), &behaviour) == behaviours.end()) {
        behaviours.push_back(&behaviour);
    }
}

void Node::DetachBehaviour(Behaviour& behaviour) {
    behaviours.erase(std::remove(behaviours.begin(), behaviours.end(), &behaviour), behaviours.end());
}

void Node::SetSceneRecursive(Scene* newScene) {
    // Leaves the old scene before the pointer is overwritten, so the animator is not registered
    // with two scenes.
    if (animator && scene) scene->UnregisterAnimator(*animator);
    scene = newScene;
    if (animator && scene) scene->RegisterAnimator(*animator);
    for (const auto& child : children) child->SetSceneRecursive(newScene);
}

// ---- parts ----

Image& Node::AddImage(std::string sprite) {
    // An existing image is kept, and an empty sprite name leaves its sprite alone, so the call
    // also serves to fetch the part. The other Add methods below follow the same pattern.
    if (!image) image = std::make_unique<Image>();
    if (!sprite.empty()) image->sprite = std::move(sprite);
    return *image;
}

void Node::RemoveImage() { image.reset(); }

RichText& Node::AddText(std::string value) {
    if (!text) text = std::make_unique<RichText>(this);
    if (!value.empty()) text->SetText(std::move(value));
    return *text;
}

void Node::RemoveText() { text.reset(); }

Button& Node::AddButton(std::function<void()> onTap) {
    if (!button) button = std::make_unique<Button>();
    if (onTap) button->onTap = std::move(onTap);
    return *button;
}

void Node::RemoveButton() { button.reset(); }

DragHandler& Node::AddDragHandler(std::function<void(float dx, float dy)> onDrag) {
    if (!drag) drag = std::make_unique<DragHandler>();
    if (onDrag) drag->onDrag = std::move(onDrag);
    return *drag;
}

void Node::RemoveDragHandler() { drag.reset(); }

Animator& Node::AddAnimator() {
    if (!animator) {
        animator = std::make_unique<Animator>(*this);
        // Without a scene, registration waits until SetSceneRecursive brings the node into one.
        if (scene) scene->RegisterAnimator(*animator);
    }
    return *animator;
}

void Node::RemoveAnimator() {
    if (!animator) return;
    if (scene) scene->UnregisterAnimator(*animator);
    animator.reset();
}

NodeHandle Node::Handle() const {
    // Created on first request and then shared by later handles, so the destructor has a single
    // place to clear.
    if (!anchor) anchor = std::make_shared<NodeAnchor>(NodeAnchor{const_cast<Node*>(this)});
    return NodeHandle(anchor);
}

}  // namespace delvyn
