#pragma once
// The potion overlays on the dungeon screen (one per World, built with the run): the glows that
// stay on the hero's card while a berserker, endurance, swiftness or fortune potion lasts, the
// barrier whose animator is "isBlocking" while it holds, the one-shot recovery flash and the
// clairvoyance rune over the deck. The drinking menu turns them on; the in-run player turns them
// off as the effects run out; a new run starts with all of them off.
//
//   dungeon
//     potionOverlays           (drawn just under playerCard)
//       berserkerOverlay, enduranceOverlay, swiftnessOverlay, fortuneOverlay
//       barrierOverlay            (animator bool "isBlocking")
//       recoveryOverlay           (one-shot)
//       clairvoyanceRune          (one-shot, over the deck)
#include "content/PotionType.h"
#include "platform/Scene.h"

namespace delvyn {

class PotionAnimationController : public SequenceOwner {
public:
    static constexpr float ONE_SHOT_SECONDS = 1.2f;

    // Builds the overlays under the dungeon screen's root, all off.
    explicit PotionAnimationController(Node& dungeon);

    // All overlays and the barrier off, as at the start of a run.
    void TurnAllOff();
    // The berserker, endurance, swiftness or fortune overlay; barrier sets the block; recovery and
    // clairvoyance play their one-shot when shown.
    void SetOverlay(PotionType type, bool shown);
    void SetBarrierBlocking(bool blocking);
    void PlayRecovery();
    void PlayClairvoyanceRune();

    bool IsShown(PotionType type) const;
    bool IsBlocking() const;
    Node& Root() const { return *root; }

private:
    Node* OverlayNode(PotionType type) const;
    void PlayOneShot(Node& node);
    Sequence HideAfter(Node& node);

    Node* root;
    Node* berserker;
    Node* endurance;
    Node* swiftness;
    Node* fortune;
    Node* barrier;
    Node* recovery;
    Node* rune;
};

}  // namespace delvyn
