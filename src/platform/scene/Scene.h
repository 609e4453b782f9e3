#pragma once
// The retained scene: owns the root node, dispatches taps and drags, advances the animators and
// builds the draw list. Owned by the frame loop (one per world). Each frame the loop calls
// DispatchTap for queued taps, then later AdvanceAnimators, then the renderer draws
// BuildDrawList().
//
// The root is the 1080x1920 portrait canvas: a node at position (0, 0) under the root sits at the
// canvas centre. Tap and drag coordinates are canvas pixels from the top-left corner.
//
// Taps: the top-most node under the point (highest layer, then order, then later in the tree)
// among active nodes that have an interactable button or block taps takes the tap; a button runs
// its handler, a blocker swallows it. Inactive nodes and non-interactable buttons never take taps.
// A handler may create, destroy, show or hide anything, its own node included.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/scene/ClipLibrary.h"
#include "platform/scene/DrawItem.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeHandle.h"
#include "platform/scene/TextMeasurer.h"

namespace delvyn {

class Animator;

enum class TapOutcome { Missed, Handled, Blocked };

class Scene {
public:
    static constexpr float CANVAS_WIDTH = 1080.0f;
    static constexpr float CANVAS_HEIGHT = 1920.0f;

    Scene();
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    Node& Root() { return *root; }
    const Node& Root() const { return *root; }
    Node* Find(std::string_view path) const { return root->Find(path); }

    // Input.
    TapOutcome DispatchTap(float x, float y);
    // The node that a tap at (x, y) would go to (a button or a blocker), or null.
    Node* HitTest(float x, float y);
    void SetBlockAllTaps(bool block) { blockAllTaps = block; }
    bool BlockAllTaps() const { return blockAllTaps; }
    // A drag goes to the top-most active drag handler under the point where it began (unless a
    // tap blocker above it covers the point). Without a begun drag, DispatchDrag goes to the
    // top-most active drag handler anywhere.
    bool BeginDrag(float x, float y);
    bool DispatchDrag(float dx, float dy);
    void EndDrag();

    // Frame.
    void AdvanceAnimators(float scaledDelta, float unscaledDelta);
    void AdvanceAnimators(float delta) { AdvanceAnimators(delta, delta); }
    // Real seconds until an animator next does something observable; negative when none will.
    double SecondsToNextEvent(float timeScale) const;
    // Whether an active animator moves something this frame; the ambient ones only while the
    // player is about.
    bool AnimatorsPlaying(float timeScale) const;
    // The player has been away a while: ambient loops keep their pose until they are back.
    void SetAmbientResting(bool resting) { ambientResting = resting; }

    // Drawing: active, visible nodes with an image or a text, in draw order. The vector is reused
    // from frame to frame; it is valid until the next call.
    const std::vector<DrawItem>& BuildDrawList();

    // A screen about to be played asks for its pictures to be made now, at the sizes its nodes
    // have, hidden ones too, so that nothing is rasterised in the middle of the action. The
    // renderer takes the requests at its next frame.
    void PreparePictures(const Node& subtree);
    std::vector<NodeHandle> TakePictureRequests() { return std::move(pictureRequests); }

    ClipLibrary& Clips() { return clips; }
    const ClipLibrary& Clips() const { return clips; }
    const TextMeasurer& Measurer() const;
    // Null restores the fixed-advance measurer. The measurer must outlive its use here.
    void SetMeasurer(const TextMeasurer* measurer) { textMeasurer = measurer; }

private:
    friend class Node;

    struct HitCandidate {
        Node* node = nullptr;
        int layer = 0;
        int order = 0;
        std::uint32_t sequence = 0;
    };
    enum class HitKind { Tap, Drag };

    void RegisterAnimator(Animator& animator);
    void UnregisterAnimator(Animator& animator);
    void CollectDrawables(const Node& node, const Affine& parentWorld, float parentOpacity, int layer, int order);
    // Finds the top-most candidate of `kind` containing `point` (any, when point is null).
    void CollectHit(Node& node, const Affine& parentWorld, int layer, int order, const Vec2* point, HitKind kind,
                    HitCandidate& best, std::uint32_t& sequence) const;
    Node* TopMost(const Vec2* point, HitKind kind) const;

    std::unique_ptr<Node> root;
    ClipLibrary clips;
    const TextMeasurer* textMeasurer = nullptr;
    bool blockAllTaps = false;
    NodeHandle dragTarget;

    std::vector<Animator*> animators;
    bool advancingAnimators = false;
    bool animatorsRemoved = false;
    bool ambientResting = false;
    std::vector<NodeHandle> pictureRequests;

    // Items come out of the walk in tree order as runs of equal sorting (children inherit it);
    // ordering the few runs instead of the many items keeps the draw list cheap.
    struct DrawRun {
        int layer;
        int order;
        std::uint32_t begin;
        std::uint32_t end;
    };
    void StartRunIfNeeded(int layer, int order);

    std::vector<DrawItem> drawList;
    std::vector<DrawItem> walkOrder;
    std::vector<DrawRun> runs;
    std::uint32_t drawSequence = 0;
};

}  // namespace delvyn
