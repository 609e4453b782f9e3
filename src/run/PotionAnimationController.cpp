#include "run/PotionAnimationController.h"

#include "run/DungeonScreenLayout.h"
#include "ui/RequireNode.h"
#include "ui/UiKit.h"

namespace delvyn {

namespace {
constexpr const char* IS_BLOCKING = "isBlocking";
constexpr Vec2 CARD_SIZE{470, 530};
constexpr Vec2 BADGE_SIZE{84, 84};
constexpr float BADGE_ROW_Y = -300.0f;  // just above the hero's card

// A glow over the hero's card with the potion's badge above it, in the badge row's slot.
Node& Glow(Node& parent, const char* name, const char* picture, Color tint, int slot) {
    Node& glow = parent.AddChild(name);
    glow.SetPosition(0, DungeonScreenLayout::PLAYER_CARD_Y);
    glow.SetSize(CARD_SIZE);
    glow.AddImage(UiKit::PANEL).tint = tint;
    Node& badge = UiKit::Icon(glow, "badge", picture, BADGE_SIZE);
    badge.SetPosition(-150.0f + 100.0f * static_cast<float>(slot), BADGE_ROW_Y);
    glow.SetActive(false);
    return glow;
}
}  // namespace

PotionAnimationController::PotionAnimationController(Node& dungeon) {
    root = &dungeon.AddChild("potionOverlays");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    // Over the hero's card, under the ending panels that follow it.
    if (Node* card = dungeon.FindChild("playerCard")) root->SetSiblingIndex(static_cast<size_t>(card->SiblingIndex() + 1));

    berserker = &Glow(*root, "berserkerOverlay", "potion_berserker", Color{0.85f, 0.2f, 0.2f, 0.22f}, 0);
    endurance = &Glow(*root, "enduranceOverlay", "potion_endurance", Color{0.2f, 0.8f, 0.3f, 0.22f}, 1);
    swiftness = &Glow(*root, "swiftnessOverlay", "potion_swiftness", Color{1.0f, 0.9f, 0.0f, 0.18f}, 2);
    fortune = &Glow(*root, "fortuneOverlay", "potion_fortune", Color{1.0f, 0.7f, 0.0f, 0.18f}, 3);

    barrier = &root->AddChild("barrierOverlay");
    barrier->SetPosition(0, DungeonScreenLayout::PLAYER_CARD_Y);
    barrier->SetSize(Vec2{560, 560});
    barrier->AddImage(UiKit::CIRCLE).tint = Color{0.6f, 0.22f, 1.0f, 0.3f};
    UiKit::Icon(*barrier, "badge", "potion_barrier", BADGE_SIZE).SetPosition(250, BADGE_ROW_Y);
    barrier->AddAnimator();

    recovery = &Glow(*root, "recoveryOverlay", "potion_recovery", Color{1.0f, 1.0f, 1.0f, 0.35f}, 4);

    rune = &UiKit::Icon(*root, "clairvoyanceRune", "rune_clairvoyance", Vec2{300, 300});
    rune->SetPosition(0, DungeonScreenLayout::DECK_Y);
    rune->SetActive(false);
    TurnAllOff();
}

void PotionAnimationController::TurnAllOff() {
    StopAllSequences();
    for (Node* node : {berserker, endurance, swiftness, fortune, recovery, rune}) node->SetActive(false);
    SetBarrierBlocking(false);
}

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

void PotionAnimationController::PlayOneShot(Node& node) {
    node.SetActive(true);
    StartSequence(HideAfter(node));
}

Sequence PotionAnimationController::HideAfter(Node& node) {
    co_await Wait(ONE_SHOT_SECONDS);
    node.SetActive(false);
}

bool PotionAnimationController::IsShown(PotionType type) const {
    if (type == PotionType::Barrier) return IsBlocking();
    const Node* node = OverlayNode(type);
    return node && node->ActiveSelf();
}

bool PotionAnimationController::IsBlocking() const { return barrier->GetAnimator()->GetBool(IS_BLOCKING); }

}  // namespace delvyn
