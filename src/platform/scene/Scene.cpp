/*
 * Keeps one tree of nodes and walks it recursively from the root for both hit testing and drawing,
 * passing world transform and sorting down from parent to child. Taps and drags resolve to the
 * top-most candidate, then run a copy of its handler, since handlers may alter the tree. Animators
 * sit in a flat registry that tolerates changes during a pass. The draw list is rebuilt from
 * scratch on each call, sorting groups of items only when tree order isn't already draw order.
 */
#include "platform/scene/Scene.h"

#include <algorithm>
#include <functional>

#include "platform/scene/Animator.h"
#include "platform/scene/Button.h"
#include "platform/scene/DragHandler.h"
#include "platform/scene/FixedAdvanceMeasurer.h"

namespace delvyn {

namespace {

// A blocker is a candidate for drags as well as taps, which is how it shields the handlers beneath
// it. A non-interactable button isn't one, so a tap passes through it to whatever lies below,
// unless the node also blocks taps.
bool IsCandidate(const Node& node, bool forDrag) {
    if (node.BlocksTaps()) return true;
    if (forDrag) return node.GetDragHandler() != nullptr;
    const Button* button = node.GetButton();
    return button && button->interactable;
}

template <class T>
bool SortsBefore(const T& a, const T& b) {
    if (a.layer != b.layer) return a.layer < b.layer;
    return a.order < b.order;
}

}  // namespace

Scene::Scene() : root(std::make_unique<Node>("root")) {
    root->SetPosition(CANVAS_WIDTH * 0.5f, CANVAS_HEIGHT * 0.5f);
    root->SetSize(CANVAS_WIDTH, CANVAS_HEIGHT);
    root->SetSceneRecursive(this);
    drawList.reserve(256);
    walkOrder.reserve(256);
}

// Members are destroyed in reverse order of declaration, and root is declared first, so without
// the explicit reset it would go last, after the animator list.
Scene::~Scene() {
    // Nodes unregister their animators while the registry still exists.
    root.reset();
}

const TextMeasurer& Scene::Measurer() const { return textMeasurer ? *textMeasurer : FixedAdvanceMeasurer::Default(); }

// ---- input ----

void Scene::CollectHit(Node& node, const Affine& parentWorld, int layer, int order, const Vec2* point, HitKind kind,
                       HitCandidate& best, std::uint32_t& sequence) const {
    // An inactive node hides its whole subtree from input.
    if (!node.ActiveSelf()) return;
    const Affine world = node.ComposeWorld(parentWorld);
    // Layer and order are by-value parameters, so an override reaches this node and its
    // descendants but not its siblings.
    if (node.OverridesSorting()) {
        layer = node.Layer();
        order = node.Order();
    }
    const std::uint32_t mine = sequence++;
    if (IsCandidate(node, kind == HitKind::Drag) && (!point || node.ContainsPoint(*point, world))) {
        // Later in the tree wins a tie: it is drawn on top.
        const bool above = !best.node || layer > best.layer || (layer == best.layer && order >= best.order);
        if (above) best = {&node, layer, order, mine};
    }
    // Children are visited even when the point misses the parent, so a child reaching outside its
    // parent's bounds can still be hit.
    for (const auto& child : node.Children()) CollectHit(*child, world, layer, order, point, kind, best, sequence);
}

Node* Scene::TopMost(const Vec2* point, HitKind kind) const {
    HitCandidate best;
    std::uint32_t sequence = 0;
    CollectHit(*root, Affine{}, 0, 0, point, kind, best, sequence);
    return best.node;
}

Node* Scene::HitTest(float x, float y) {
    const Vec2 point{x, y};
    return TopMost(&point, HitKind::Tap);
}

TapOutcome Scene::DispatchTap(float x, float y) {
    if (blockAllTaps) return TapOutcome::Blocked;
    Node* hit = HitTest(x, y);
    if (!hit) return TapOutcome::Missed;
    const Button* button = hit->GetButton();
    // A hit without a usable button can only be a blocker. A node that has both runs its button.
    if (!button || !button->interactable) return TapOutcome::Blocked;
    // A copy: the handler may destroy the button it belongs to.
    const std::function<void()> handler = button->onTap;
    // Neither hit nor button may be touched after this call, as both may be gone. An interactable
    // button with no handler still counts as Handled.
    if (handler) handler();
    return TapOutcome::Handled;
}

bool Scene::BeginDrag(float x, float y) {
    // Any earlier drag is finished first, so its onEnd runs before the new onBegin, and it runs
    // even if this call then returns false.
    EndDrag();
    if (blockAllTaps) return false;
    const Vec2 point{x, y};
    Node* hit = TopMost(&point, HitKind::Drag);
    if (!hit || !hit->GetDragHandler()) return false;
    // The target is recorded before onBegin runs, so a handler that calls DispatchDrag or EndDrag
    // already acts on this drag.
    dragTarget = hit->Handle();
    const std::function<void()> begin = hit->GetDragHandler()->onBegin;
    if (begin) begin();
    return true;
}

bool Scene::DispatchDrag(float dx, float dy) {
    if (blockAllTaps) return false;
    Node* target = dragTarget.Get();
    if (!target) target = TopMost(nullptr, HitKind::Drag);
    // The handle is kept when the target is merely inactive: moves are refused meanwhile and can
    // resume once it is active again.
    if (!target || !target->ActiveInHierarchy() || !target->GetDragHandler()) return false;
    const std::function<void(float, float)> handler = target->GetDragHandler()->onDrag;
    if (handler) handler(dx, dy);
    return true;
}

void Scene::EndDrag() {
    Node* target = dragTarget.Get();
    // Cleared before onEnd runs, so a handler that calls EndDrag or BeginDrag doesn't trigger the
    // same onEnd again.
    dragTarget.Reset();
    if (!target || !target->GetDragHandler()) return;
    const std::function<void()> end = target->GetDragHandler()->onEnd;
    if (end) end();
}

// ---- animators ----

void Scene::RegisterAnimator(Animator& animator) {
    if (std::find(animators.begin(), animators.end(), &animator) == animators.end()) animators.push_back(&animator);
}

void Scene::UnregisterAnimator(Animator& animator) {
    const auto it = std::find(animators.begin(), animators.end(), &animator);
    if (it == animators.end()) return;
    // Erasing during a pass would shift later animators down one slot and make the loop skip one.
    // Blanking the slot keeps the indexes steady.
    if (advancingAnimators) {
        *it = nullptr;  // swept after the pass
        animatorsRemoved = true;
    } else {
        animators.erase(it);
    }
}

void Scene::AdvanceAnimators(float scaledDelta, float unscaledDelta) {
    advancingAnimators = true;
    // Animators added meanwhile start with the next pass.
    const size_t count = animators.size();
    // Indexes rather than iterators, because an animator registered during Advance may make the
    // vector reallocate.
    for (size_t i = 0; i < count; ++i) {
        Animator* animator = animators[i];
        if (animator && !animator->IsQuiet() && animator->Owner().ActiveInHierarchy()) {
            animator->Advance(scaledDelta, unscaledDelta);
        }
    }
    advancingAnimators = false;
    if (animatorsRemoved) {
        animators.erase(std::remove(animators.begin(), animators.end(), nullptr), animators.end());
        animatorsRemoved = false;
    }
}

double Scene::SecondsToNextEvent(float timeScale) const {
    double best = -1.0;
    for (const Animator* animator : animators) {
        if (!animator) continue;
        // The animator's own answer first: it is at hand, while its activity means a walk up the tree.
        const double seconds = animator->SecondsToNextEvent(timeScale);
        // Answers of 2.0, -1 and 0.5 give 0.5; if the owner of the last is inactive, the result
        // stays 2.0.
        if (seconds < 0.0 || (best >= 0.0 && seconds >= best)) continue;
        if (animator->Owner().ActiveInHierarchy()) best = seconds;
    }
    return best;
}

bool Scene::AnimatorsPlaying(float timeScale) const {
    return std::any_of(animators.begin(), animators.end(), [this, timeScale](const Animator* animator) {
        if (!animator || (ambientResting && animator->IsAmbient())) return false;
        return animator->Moving(timeScale) && animator->Owner().ActiveInHierarchy();
    });
}

// ---- drawing ----

void Scene::PreparePictures(const Node& subtree) {
    // Without a renderer nobody takes them: the gone and the repeated ones are dropped.
    std::erase_if(pictureRequests, [&subtree](const NodeHandle& h) { return !h || h.Refers(subtree); });
    pictureRequests.push_back(subtree.Handle());
}

// Call this just before pushing the item: end already counts the item about to be added. Three
// items at layer 0, one at layer 1 and another at layer 0 give the ranges [0,3), [3,4) and [4,5).
void Scene::StartRunIfNeeded(int layer, int order) {
    const auto size = static_cast<std::uint32_t>(walkOrder.size());
    if (!runs.empty() && runs.back().layer == layer && runs.back().order == order) {
        runs.back().end = size + 1;
        return;
    }
    runs.push_back({layer, order, size, size + 1});
}

void Scene::CollectDrawables(const Node& node, const Affine& parentWorld, float parentOpacity, int layer, int order) {
    if (!node.ActiveSelf()) return;
    // Opacity multiplies down the tree: a node at 0.5 under a parent at 0.5 is drawn at 0.25.
    const float opacity = parentOpacity * node.Opacity();
    if (opacity <= 0.0f) return;  // nothing below it can show either
    const Affine world = node.ComposeWorld(parentWorld);
    if (node.OverridesSorting()) {
        layer = node.Layer();
        order = node.Order();
    }
    if (node.GetImage() || node.GetText()) {
        StartRunIfNeeded(layer, order);
        walkOrder.push_back({&node, world, opacity, layer, order, drawSequence});
    }
    // Counts visited nodes, not drawn ones, so a bare container leaves a gap in the sequence
    // numbers of the items.
    ++drawSequence;
    for (const auto& child : node.Children()) CollectDrawables(*child, world, opacity, layer, order);
}

const std::vector<DrawItem>& Scene::BuildDrawList() {
    walkOrder.clear();
    runs.clear();
    drawSequence = 0;
    CollectDrawables(*root, Affine{}, 1.0f, 0, 0);
    if (std::is_sorted(runs.begin(), runs.end(), SortsBefore<DrawRun>)) {
        // Swapping avoids a copy and lets both vectors keep their storage; the old list left in
        // walkOrder is cleared at the next call.
        drawList.swap(walkOrder);  // most frames: already in draw order
        return drawList;
    }
    // Runs of equal sorting keep their tree order between them: stable by their start.
    std::sort(runs.begin(), runs.end(), [](const DrawRun& a, const DrawRun& b) {
        if (SortsBefore(a, b)) return true;
        if (SortsBefore(b, a)) return false;
        return a.begin < b.begin;
    });
    drawList.clear();
    // Ranges [0,3) at layer 0, [3,4) at layer 1 and [4,5) at layer 0 are copied as items 0, 1, 2,
    // 4, 3.
    for (const DrawRun& run : runs) {
        drawList.insert(drawList.end(), walkOrder.begin() + run.begin, walkOrder.begin() + run.end);
    }
    return drawList;
}

}  // namespace delvyn
