/*
 * Builds the potion overlays as children of one root node and switches them by potion type.
 * Lasting glows are plain active flags, the barrier is an animator bool with its node's visibility
 * kept in step, and recovery and the rune are shown and then hidden by a timed sequence.
 * SetOverlay sends each type to the right one of these three ways, and IsShown reads the state
 * back from the nodes and the animator, so no separate flags are kept.
 */
#include "run/PotionAnimationController.h"

#include "run/DungeonScreenLayout.h"
#include "ui/RequireNode.h"
#include "ui/UiKit.h"

namespace delvyn {

namespace {
constexpr const char* IS_BLOCKING = "isBlocking";
constexpr Vec2 HALO_SIZE{500, 560};
constexpr Vec2 BADGE_SIZE{84, 84};
// Badge positions are relative to the glow, which itself sits at the card's position.
constexpr float BADGE_COLUMN_X = -290.0f;  // beside the hero's card, on its left
constexpr float BADGE_TOP_Y = -200.0f;
// Distance between badge slots: slot 0 is at -200, slot 3 at -200 + 95 * 3 = 85. Each overlay has
// its own slot, so several active potions do not cover each other's badges.
constexpr float BADGE_STEP_Y = 95.0f;

// A halo around the hero's card with the potion's badge beside it, in the badge column's slot.
Node& Glow(Node& parent, const char* name, const char* picture, Color tint, int slot) {
    Node& glow = parent.AddChild(name);
    glow.SetPosition(0, DungeonScreenLayout::PLAYER_CARD_Y);
    glow.SetSize(HALO_SIZE);
    glow.AddImage(UiKit::PANEL).tint = tint;
    Node& badge = UiKit::Icon(glow, "badge", picture, BADGE_SIZE);
    badge.SetPosition(BADGE_COLUMN_X, BADGE_TOP_Y + BADGE_STEP_Y * static_cast<float>(slot));
    // Built inactive, so a glow stays unseen until its potion is used.
    glow.SetActive(false);
    return glow;
}
}  // namespace

PotionAnimationController::PotionAnimationController(Node& dungeon) {
    root = &dungeon.AddChild("potionOverlays");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    // Just under the hero's card: the halos show around it, the badges beside it.
    if (Node* card = dungeon.FindChild("playerCard")) root->SetSiblingIndex(static_cast<size_t>(card->SiblingIndex()));

    berserker = &Glow(*root, "berserkerOverlay", "potion_berserker", Color{0.85f, 0.2f, 0.2f, 0.6f}, 0);
    endurance = &Glow(*root, "enduranceOverlay", "potion_endurance", Color{0.2f, 0.8f, 0.3f, 0.6f}, 1);
    swiftness = &Glow(*root, "swiftnessOverlay", "potion_swiftness", Color{1.0f, 0.9f, 0.0f, 0.5f}, 2);
    fortune = &Glow(*root, "fortuneOverlay", "potion_fortune", Color{1.0f, 0.7f, 0.0f, 0.5f}, 3);

    // Built by hand and not through Glow, because it is a larger circle and needs an animator. Its
    // badge takes slot 4, at -200 + 95 * 4 = 180, which is why recovery below uses slot 5.
    barrier = &root->AddChild("barrierOverlay");
    barrier->SetPosition(0, DungeonScreenLayout::PLAYER_CARD_Y);
    barrier->SetSize(Vec2{620, 620});
    barrier->AddImage(UiKit::CIRCLE).tint = Color{0.6f, 0.22f, 1.0f, 0.45f};
    UiKit::Icon(*barrier, "badge", "potion_barrier", BADGE_SIZE)
        .SetPosition(BADGE_COLUMN_X, BADGE_TOP_Y + BADGE_STEP_Y * 4.0f);
    // SetBarrierBlocking and IsBlocking use this animator without a null check, so it must exist
    // before TurnAllOff runs below.
    barrier->AddAnimator();

    recovery = &Glow(*root, "recoveryOverlay", "potion_recovery", Color{1.0f, 1.0f, 1.0f, 0.7f}, 5);

    rune = &UiKit::Icon(*root, "clairvoyanceRune", "rune_clairvoyance", Vec2{300, 300});
    rune->SetPosition(0, DungeonScreenLayout::DECK_Y);
    rune->SetActive(false);
    // Has to come last, since it reaches through every overlay pointer.
    TurnAllOff();
}

void PotionAnimationController::TurnAllOff() {
    // A one-shot's timer left running would otherwise hide a one-shot started soon after the
    // reset.
    StopAllSequences();
    for (Node* node : {berserker, endurance, swiftness, fortune, recovery, rune}) node->SetActive(false);
    SetBarrierBlocking(false);
}

// Gives null for a value outside the listed types, which SetOverlay and IsShown both check for.
Node* PotionAnimationController::OverlayNode(PotionType type) const {
    switch (type) {
        case PotionType::Berserker: return berserker;
        case PotionType::Endurance: return endurance;
        case PotionType::Swiftness: return swiftness;
        case PotionType::Fortune: return fortune;
        case PotionType::Barrier: return barrier;
        case PotionType::Recovery: return recovery;
        case PotionType::Clairvoyance: return rune;
    }
    return nullptr;
}

// Barrier, Recovery and Clairvoyance return from the switch because showing them takes more than
// an active flag; the four lasting glows fall through to the plain toggle below.
void PotionAnimationController::SetOverlay(PotionType type, bool shown) {
    switch (type) {
        case PotionType::Barrier: SetBarrierBlocking(shown); return;
        case PotionType::Recovery:
            if (shown) PlayRecovery();
            else recovery->SetActive(false);
            return;
        case PotionType::Clairvoyance:
            if (shown) PlayClairvoyanceRune();
            else rune->SetActive(false);
            return;
        default: break;
    }
    if (Node* node = OverlayNode(type)) node->SetActive(shown);
}

void PotionAnimationController::SetBarrierBlocking(bool blocking) {
    barrier->GetAnimator()->SetBool(IS_BLOCKING, blocking);
    // The shield shows while it holds; the animator's state follows the parameter.
    barrier->SetActive(blocking);
}

void PotionAnimationController::PlayRecovery() { PlayOneShot(*recovery); }

void PotionAnimationController::PlayClairvoyanceRune() { PlayOneShot(*rune); }

// Returns at once; the node goes dark after ONE_SHOT_SECONDS unless TurnAllOff stops the timer
// first.
void PotionAnimationController::PlayOneShot(Node& node) {
    node.SetActive(true);
    StartSequence(HideAfter(node));
}

Sequence PotionAnimationController::HideAfter(Node& node) {
    co_await Wait(ONE_SHOT_SECONDS);
    node.SetActive(false);
}

// The barrier is judged by its animator bool, the others by their own active flag, so the answer
// does not depend on whether the parent screen is visible.
bool PotionAnimationController::IsShown(PotionType type) const {
    if (type == PotionType::Barrier) return IsBlocking();
    const Node* node = OverlayNode(type);
    return node && node->ActiveSelf();
}

bool PotionAnimationController::IsBlocking() const { return barrier->GetAnimator()->GetBool(IS_BLOCKING); }

}  // namespace delvyn
