/*
 * Runs the potion menu from opening, through turning and drinking, to closing. The current index
 * chooses the potion, and SetCurrentPotion redraws the card from it, both on opening and halfway
 * through a flip. Animator events drive the rest: the flip's end gives the arrows back, and the
 * exit clip's end hides the menu. The open flag turns false as soon as closing starts, while the
 * nodes stay active until the exit clip is done, so actions check the flag and not the visibility.
 */
#include "run/PotionMenuController.h"

#include "audio/SoundCues.h"
#include "common/TextFormat.h"
#include "content/AssetStorage.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "profile/PotionController.h"
#include "run/GameflowController.h"
#include "run/InGamePlayerController.h"
#include "run/PotionAnimationController.h"
#include "run/RunEvents.h"
#include "run/RunPanels.h"
#include "ui/PopupStack.h"
#include "ui/RequireNode.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float OPEN_SECONDS = 0.25f;
constexpr float CLOSE_SECONDS = 0.2f;

// The text starts empty and wraps at the box's width; SetCurrentPotion fills it in.
Node& TextNode(Node& parent, const char* name, Vec2 at, Vec2 size, float fontSize, Color color) {
    Node& node = UiKit::Label(parent, name, "", size, fontSize);
    node.SetPosition(at);
    node.GetText()->SetColor(color);
    node.GetText()->SetWrapWidth(size.x);
    return node;
}

Node& MenuButton(Node& parent, const char* name, const char* label, Vec2 at, Vec2 size, std::function<void()> onTap,
                 Color tint = UiPalette::Button()) {
    Node& button = UiKit::Button(parent, name, label, size, std::move(onTap), tint);
    button.SetPosition(at);
    return button;
}

void SetInteractable(Node& button, bool enabled) {
    if (Button* part = button.GetButton()) part->interactable = enabled;
}

// Also asks for the button to be active in the hierarchy, so a button in a hidden menu counts as
// disabled even if its own flag is still set.
bool Interactable(const Node& button) {
    const Button* part = button.GetButton();
    return part && part->interactable && button.ActiveInHierarchy();
}

// The scale track is aimed at the child "panel" while the opacity track names no child, so the
// dark background does not grow or shrink with the panel.
AnimationClip PopClip(float seconds, float fromScale, float toScale, float fromOpacity, float toOpacity) {
    AnimationClip clip(seconds);
    clip.Track(TweenProperty::Scale,
               {{0.0f, Vec2{fromScale, fromScale}}, {seconds, Vec2{toScale, toScale}, Ease::OutQuad}}, "panel")
        .Track(TweenProperty::Opacity, {{0.0f, fromOpacity}, {seconds, toOpacity}});
    return clip;
}
}  // namespace

// The parts are kept as references, so each must outlive the menu. The handlers below capture
// this, which ties the buttons and animators to this object's address.
PotionMenuController::PotionMenuController(Node& parent, Parts parts)
    : player(parts.player),
      gameflow(parts.gameflow),
      overlays(parts.overlays),
      potions(parts.potions),
      players(parts.players),
      sounds(parts.sounds),
      events(parts.events),
      panels(parts.panels),
      popups(parts.popups) {
    menu = &parent.AddChild("potionMenu");
    menu->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    menu->SetSorting(DRAW_LAYER, 0);
    menu->SetBlocksTaps(true);
    Node& background = menu->AddChild("background");
    background.SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    background.AddImage(UiKit::RECT).tint = Color{0.0f, 0.0f, 0.0f, 0.7f};

    Node& panel = UiKit::Panel(*menu, "panel", {860, 1240}, UiPalette::Panel());
    card = &panel.AddChild("potionCard");
    card->SetPosition(0, -330);
    card->SetSize(420, 420);
    UiKit::Icon(*card, "potionGlow", "", {420, 420}).GetImage()->tint = Color{1.0f, 0.85f, 0.4f, 0.45f};
    UiKit::Icon(*card, "potionPicture", "", {360, 360});
    TextNode(panel, "nameText", {0, -60}, {760, 90}, 60, UiPalette::Gold());
    TextNode(panel, "descriptionText", {0, 70}, {740, 160}, 38, UiPalette::Text());
    TextNode(panel, "ownedText", {0, 190}, {740, 70}, 40, UiPalette::Parchment());

    leftArrow = &MenuButton(panel, "leftArrow", "<", {-330, -330}, {120, 160}, [this] { LeftArrowButton(); });
    rightArrow = &MenuButton(panel, "rightArrow", ">", {330, -330}, {120, 160}, [this] { RightArrowButton(); });
    useButton = &MenuButton(
        panel, "useButton", "DRINK", {0, 320}, {420, 130}, [this] { UseCurrentPotion(); }, UiPalette::Good());
    buyButton = &MenuButton(panel, "buyButton", "BUY MORE", {-200, 480}, {360, 120}, [this] { GoToBuyMenu(); });
    MenuButton(
        panel, "closeButton", "CLOSE", {200, 480}, {360, 120}, [this] { ExitPotionMenu(); }, UiPalette::ButtonMuted());

    Animator& animator = menu->AddAnimator();
    animator.AddState("enter", PopClip(OPEN_SECONDS, 0.85f, 1.0f, 0.0f, 1.0f));
    animator.AddState("exit", PopClip(CLOSE_SECONDS, 1.0f, 0.85f, 1.0f, 0.0f));
    // Event times are fractions of the clip, so 1.0 is the end of the 0.2 second exit.
    animator.AddEvent("exit", 1.0f, "closed");
    animator.OnEvent("closed", [this] {
        // If the menu was opened again before the exit clip ended, open is true and a late event
        // must not hide it.
        if (!open) menu->SetActive(false);
    });

    AnimationClip flip(FLIP_SECONDS);
    // The card narrows to zero width at 0.15 s and widens again until 0.3 s. At the midpoint it is
    // edge-on, so the change of picture and texts there is not seen on the card.
    flip.Track(TweenProperty::ScaleX,
               {{0.0f, 1.0f}, {FLIP_SECONDS * 0.5f, 0.0f, Ease::InQuad}, {FLIP_SECONDS, 1.0f, Ease::OutQuad}})
        .Event(0.5f, "midpoint")
        .Event(1.0f, "flipped");
    Animator& cardAnimator = card->AddAnimator();
    cardAnimator.AddState("flip", flip);
    cardAnimator.OnEvent("midpoint", [this] { SetCurrentPotion(); });
    cardAnimator.OnEvent("flipped", [this] { FinishedFlipping(); });
    menu->SetActive(false);
}

PotionMenuController& PotionMenuController::Instance() { return delvyn::Instance<PotionMenuController>(); }

// The index is not reset, so the menu comes back at the potion last looked at.
void PotionMenuController::OpenPotionMenu(bool dungeon) {
    // Set before SetCurrentPotion below, whose CanUse check reads it: outside the dungeon the
    // drink button stays disabled.
    inDungeon = dungeon;
    open = true;
    menu->SetActive(true);
    menu->SetAsLastSibling();
    // Gives the stack the same closing path as the close button; ExitPotionMenu takes the entry
    // off again.
    popups.Push(*menu, [this] { ExitPotionMenu(); });
    SetArrows(true);
    buyButton->SetActive(inDungeon);
    SetCurrentPotion();
    sounds.Play("Potion_Enter", 1, 0.2f);
    sounds.Play("Paper_Slide_Down_Fast", 4);
    sounds.Play("Generic_Button", 0);
    menu->GetAnimator()->SetTrigger("enter");
}

// The first sprite is the potion and the second its glow. A missing sprite or record leaves an
// empty name, so nothing from the previous potion stays on the card. The drink button is set again
// here because Turn disables it.
void PotionMenuController::SetCurrentPotion() {
    const PotionType type = CurrentType();
    const std::vector<std::string> pictures = potions.GetPotionSpritesByType(type);
    RequireImage(*card, "potionPicture").sprite = pictures.empty() ? "" : pictures[0];
    RequireImage(*card, "potionGlow").sprite = pictures.size() > 1 ? pictures[1] : "";
    std::shared_ptr<const Potion> record = AssetStorage::Instance().GetPotionByType(type);
    Node& panel = RequireNode(*menu, "panel");
    RequireText(panel, "nameText").SetText(record ? record->PotionName : "");
    RequireText(panel, "descriptionText").SetText(potions.GetDescriptionByPotionType(type));
    RequireText(panel, "ownedText").SetText("OWNED: " + WithThousands(OwnedCount()));
    SetInteractable(*useButton, CanUse(type));
}

void PotionMenuController::FinishedFlipping() { SetArrows(true); }

void PotionMenuController::LeftArrowButton() { Turn(-1); }

void PotionMenuController::RightArrowButton() { Turn(1); }

// Moves the index at once, so CurrentType already names the new potion while the card shows the
// old one until the flip's midpoint.
void PotionMenuController::Turn(int step) {
    // The arrows stay disabled until "flipped" arrives, so a second tap during a flip changes
    // nothing.
    if (!ArrowsEnabled()) return;
    const int count = static_cast<int>(ORDER.size());
    // Adding count keeps the left side from going negative, as % would then give a negative index.
    // With seven potions, left from 0 gives (0 - 1 + 7) % 7 = 6, and right from 6 gives 14 % 7 =
    // 0.
    currentIndex = (currentIndex + step + count) % count;
    SetArrows(false);
    SetInteractable(*useButton, false);  // until the new potion shows
    sounds.Play("Generic_Button", 0);
    card->GetAnimator()->SetTrigger("flip");
}

void PotionMenuController::SetArrows(bool enabled) {
    SetInteractable(*leftArrow, enabled);
    SetInteractable(*rightArrow, enabled);
}

bool PotionMenuController::ArrowsEnabled() const { return Interactable(*leftArrow) && Interactable(*rightArrow); }

int PotionMenuController::OwnedCount() const { return players.GetPlayerPotionCountByType(CurrentType()); }

// Needs a run and at least one owned. Recovery also needs a status to clear, so with three owned
// and no status it is refused and none is wasted.
bool PotionMenuController::CanUse(PotionType type) const {
    if (!inDungeon || players.GetPlayerPotionCountByType(type) <= 0) return false;
    return type != PotionType::Recovery || player.HasStatus();
}

// The open check matters while the menu is closing, when the button is still active in the
// hierarchy.
bool PotionMenuController::UseEnabled() const { return open && Interactable(*useButton); }

void PotionMenuController::UseCurrentPotion() {
    const PotionType type = CurrentType();
    // One drink per opening: a second tap lands on a menu that is already closing.
    if (!open || !CanUse(type)) return;
    SetInteractable(*useButton, false);
    sounds.Play("UsePotion", 1);
    // CanUse has to be settled before this, since Recovery's effect clears the status it looks
    // for. The potion is taken from the player last, so listeners of potionUsed run while the
    // count still includes the one being drunk.
    ApplyEffect(type);
    players.AddToStat(PlayerStatistics::POTIONS_USED, 1);
    events.potionUsed.Emit(type);
    players.UsePotionByType(type);
    ExitPotionMenu();
}

// Strengths and durations are read from the potion rules at the moment of drinking. The overlays
// are only turned on here, and nothing in this class turns them off when an effect ends.
// Clairvoyance lights no overlay itself and hands over to the gameflow.
void PotionMenuController::ApplyEffect(PotionType type) {
    switch (type) {
        case PotionType::Berserker:
            player.AddDamageForDuration(potions.GetBerserkerDamage(), potions.GetBerserkerDuration());
            overlays.SetOverlay(type, true);
            sounds.Play("Berserker", 2, 0.1f);
            break;
        case PotionType::Endurance:
            player.AddHealthForDuration(potions.GetEnduranceHealth(), potions.GetEnduranceDuration());
            overlays.SetOverlay(type, true);
            sounds.Play("Endurance", 2, 0.1f);
            break;
        case PotionType::Barrier:
            player.AddBarrierForDuration(potions.GetBarrierDuration());
            overlays.SetBarrierBlocking(true);
            sounds.Play("Barrier", 2, 0.15f);
            break;
        case PotionType::Clairvoyance:
            sounds.Play("Clairvoyance", 2);
            gameflow.ClairvoyanceCard();
            break;
        case PotionType::Swiftness:
            player.AddSwiftnessForDuration(potions.GetSwiftnessDuration());
            sounds.Play("Swiftness", 2, 0.1f);
            overlays.SetOverlay(type, true);
            break;
        case PotionType::Recovery:
            player.ClearStatusDuration();
            sounds.Play("Recovery", 2, 0.1f);
            overlays.PlayRecovery();
            break;
        case PotionType::Fortune:
            player.AddFortuneForDuration(potions.GetFortuneDuration());
            overlays.SetOverlay(type, true);
            sounds.Play("Fortune", 2, 0.1f);
            break;
    }
}

// A second call does nothing, so the close button, the popup stack and a drink can all end here
// without popping twice.
void PotionMenuController::ExitPotionMenu() {
    if (!open) return;
    // Cleared before Pop and the exit trigger: a call back into this method then returns at once,
    // and the "closed" event finds the menu free to hide.
    open = false;
    popups.Pop(*menu);
    SetInteractable(*useButton, false);
    SetArrows(false);
    sounds.Play("Paper_Slide_Up_Fast", 4);
    menu->GetAnimator()->SetTrigger("exit");
}

// Outside the dungeon this only closes the menu; the shop is opened just for a run.
void PotionMenuController::GoToBuyMenu() {
    if (!open) return;
    const bool travel = inDungeon;
    sounds.Play("Generic_Button", 0);
    ExitPotionMenu();
    if (travel) StartSequence(OpenShopLater());
}

Sequence PotionMenuController::OpenShopLater() {
    // At 0.333 s this outlasts the 0.2 s exit clip, so the menu has faded out before the shop
    // opens.
    co_await Wait(BUY_MENU_WAIT);
    // The top card's animated back, drawn on a layer of its own, would shine through the shop.
    gameflow.TurnOffAnimatedCardBacks();
    panels.OpenPotionScreen();
}

}  // namespace delvyn
