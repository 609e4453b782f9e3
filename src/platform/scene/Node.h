#pragma once
// One node of the retained scene tree: a named rectangle with a transform, an opacity, a draw
// layer and order, an active flag and optional parts (image, text, button, drag handler,
// animator). A node owns its children; its parent owns it.
//
// Geometry: a node's position is its centre relative to its parent's centre, in canvas pixels
// (y grows downwards, rotation in degrees clockwise); its size is its rectangle before scaling.
// WorldTransform() is the one composition the renderer, the hit-test and WorldRect() share.
//
// Sorting: a node draws in its parent's layer and order unless it sets its own (SetSorting);
// draw order is layer, then order, then tree order (later siblings on top).
//
// Activity: a node is active in the hierarchy when it and every ancestor are active. Behaviours
// attached to it are told when that changes (OnEnable/OnDisable) and when the node is destroyed.
// A node without a parent is the top of its own hierarchy.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Affine.h"
#include "platform/scene/NodeHandle.h"
#include "platform/scene/Rect.h"
#include "platform/scene/Vec2.h"

namespace delvyn {

class Animator;
class Behaviour;
class RichText;
class Scene;
struct Button;
struct DragHandler;
struct Image;

class Node {
public:
    explicit Node(std::string name = {});
    ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    // Tree.
    Node* Parent() const { return parent; }
    Scene* GetScene() const { return scene; }
    Node& AddChild(std::string childName);
    Node& AddChild(std::unique_ptr<Node> child);
    // Detaches `child` and hands it over; null when it is not a child of this node.
    std::unique_ptr<Node> RemoveChild(Node& child);
    // Moves this node (with its subtree) under `newParent`, as its last child.
    void SetParent(Node& newParent);
    // Destroys this node and its subtree now; nothing of it may be used afterwards. Handles read
    // null, behaviours are disabled and detached, tweens on it stop. A node without a parent is
    // owned elsewhere and cannot destroy itself (logged, ignored).
    void Destroy();
    void DestroyChildren();
    size_t ChildCount() const { return children.size(); }
    Node* Child(size_t index) const { return index < children.size() ? children[index].get() : nullptr; }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(size_t index);
    void SetAsLastSibling();
    void SetAsFirstSibling();

    // Lookup: "dungeon/playerCard/healthText" relative to this node (empty path: this node).
    Node* FindChild(std::string_view childName) const;
    Node* Find(std::string_view path) const;
    // The path from the top of the hierarchy (excluded) to this node.
    std::string Path() const;

    // Transform.
    Vec2 Position() const { return position; }
    void SetPosition(Vec2 p) { position = p; }
    void SetPosition(float x, float y) { position = {x, y}; }
    Vec2 Scale() const { return scale; }
    void SetScale(Vec2 s) { scale = s; }
    void SetScale(float s) { scale = {s, s}; }
    float Rotation() const { return rotation; }
    void SetRotation(float degrees) { rotation = degrees; }
    Vec2 Size() const { return size; }
    void SetSize(Vec2 s) { size = s; }
    void SetSize(float w, float h) { size = {w, h}; }
    float Opacity() const { return opacity; }
    void SetOpacity(float value);

    Affine LocalTransform() const { return Affine::Local(position, scale, rotation); }
    Affine ComposeWorld(const Affine& parentWorld) const { return parentWorld * LocalTransform(); }
    Affine WorldTransform() const;
    // The axis-aligned bounds of the node's rectangle on the canvas.
    Rect WorldRect() const;
    float WorldOpacity() const;
    // Whether a canvas point lies inside the node's (possibly rotated) rectangle.
    bool ContainsPoint(Vec2 canvasPoint) const;
    bool ContainsPoint(Vec2 canvasPoint, const Affine& world) const;

    // Sorting.
    void SetSorting(int drawLayer, int drawOrder);
    void SetLayer(int drawLayer) { SetSorting(drawLayer, overridesSorting ? order : EffectiveOrder()); }
    void SetOrder(int drawOrder) { SetSorting(overridesSorting ? layer : EffectiveLayer(), drawOrder); }
    void InheritSorting() { overridesSorting = false; }
    bool OverridesSorting() const { return overridesSorting; }
    int Layer() const { return layer; }
    int Order() const { return order; }
    int EffectiveLayer() const;
    int EffectiveOrder() const;

    // Activity.
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const;

    // A node that blocks taps swallows every tap that hits it, so nothing below it is tapped.
    void SetBlocksTaps(bool blocks) { blocksTaps = blocks; }
    bool BlocksTaps() const { return blocksTaps; }

    // Parts: Add* creates the part (or returns the one already there); Get* is null without it.
    Image& AddImage(std::string sprite = {});
    Image* GetImage() const { return image.get(); }
    void RemoveImage();
    RichText& AddText(std::string text = {});
    RichText* GetText() const { return text.get(); }
    void RemoveText();
    Button& AddButton(std::function<void()> onTap = {});
    Button* GetButton() const { return button.get(); }
    void RemoveButton();
    DragHandler& AddDragHandler(std::function<void(float dx, float dy)> onDrag = {});
    DragHandler* GetDragHandler() const { return drag.get(); }
    void RemoveDragHandler();
    Animator& AddAnimator();
    Animator* GetAnimator() const { return animator.get(); }
    void RemoveAnimator();

    NodeHandle Handle() const;
    const std::vector<Behaviour*>& Behaviours() const { return behaviours; }

private:
    friend class Behaviour;
    friend class Scene;

    void AttachBehaviour(Behaviour& behaviour);
    void DetachBehaviour(Behaviour& behaviour);
    // Runs OnEnable/OnDisable for the behaviours of this subtree whose state no longer matches.
    void SyncBehaviours();
    void CollectBehaviourTokens(std::vector<std::shared_ptr<Behaviour*>>& out) const;
    void SetSceneRecursive(Scene* newScene);
    std::unique_ptr<Node> Detach(Node& child);
    void Adopt(std::unique_ptr<Node> child);

    std::string name;
    Node* parent = nullptr;
    Scene* scene = nullptr;
    std::vector<std::unique_ptr<Node>> children;

    Vec2 position;
    Vec2 scale{1.0f, 1.0f};
    Vec2 size;
    float rotation = 0.0f;
    float opacity = 1.0f;
    int layer = 0;
    int order = 0;
    bool overridesSorting = false;
    bool activeSelf = true;
    bool blocksTaps = false;

    std::unique_ptr<Image> image;
    std::unique_ptr<RichText> text;
    std::unique_ptr<Button> button;
    std::unique_ptr<DragHandler> drag;
    std::unique_ptr<Animator> animator;
    std::vector<Behaviour*> behaviours;
    mutable std::shared_ptr<NodeAnchor> anchor;
};

}  // namespace delvyn
