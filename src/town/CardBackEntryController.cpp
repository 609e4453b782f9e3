/*
 * Shows one card back with its markers, either as a tappable entry in a row or as the untappable
 * card on the card page. Both setups go through Show, which puts the back on and schedules its
 * effects, and then set every marker, so nothing is left over from an earlier setup. Destroying
 * the entry stops a pending effect start and removes its node.
 */
#include "town/CardBackEntryController.h"

#include "platform/scene/Button.h"
#include "platform/scene/Node.h"
#include "run/CardBackSO.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {

// Markers start hidden; the setup methods decide which ones appear.
Node& Marker(Node& parent, const char* name, const char* text, Vec2 position, Color tint, float width = 150) {
    Node& marker = UiKit::Panel(parent, name, {width, 44}, tint);
    marker.SetPosition(position);
    UiKit::Label(marker, "label", text, {width, 44}, 26).GetText()->SetColor(UiPalette::PanelDark());
    marker.SetActive(false);
    return marker;
}

Node& MakeRoot(Node& parent, const std::string& name, float scale) {
    Node& node = parent.AddChild(name);
    node.SetSize(CardBackEntryController::WIDTH, CardBackEntryController::HEIGHT);
    node.SetScale(scale);
    return node;
}

}  // namespace

// Members are initialised in the order the header declares them, so root has to come before its
// children, and back before display, which takes a reference to it.
CardBackEntryController::CardBackEntryController(Node& parent, const std::string& name, float scale,
                                                 ParticleSystem* particles)
    : root(&MakeRoot(parent, name, scale)),
      back(&UiKit::Icon(*root, "cardBack", "", {WIDTH, HEIGHT})),
      equippedMarker(&Marker(*root, "equippedMarker", "WORN", {0, HEIGHT * 0.5f - 10}, UiPalette::Good())),
      limitedMarker(&Marker(*root, "limitedMarker", "LIMITED", {0, -HEIGHT * 0.5f + 10}, UiPalette::Coin())),
      bigLimitedMarker(
          &Marker(*root, "bigLimitedMarker", "LIMITED TIME!", {0, -HEIGHT * 0.5f + 10}, UiPalette::Danger(), WIDTH)),
      ownedMarker(&Marker(*root, "ownedMarker", "OWNED", {0, HEIGHT * 0.5f - 60}, UiPalette::Parchment())),
      display(*back, particles) {}

CardBackEntryController::~CardBackEntryController() {
    // A waiting ShowEffects would still use display, so it is stopped before anything is taken
    // down.
    StopAllSequences();
    display.ClearBacks();
    NodeHandle handle = root->Handle();
    if (Node* alive = handle.Get()) alive->Destroy();
}

void CardBackEntryController::Show(const CardBackSO& cardBack) {
    // Drops a start still waiting for the previous back, so a quick second setup does not start
    // the effects early.
    StopAllSequences();
    display.Setup(cardBack);
    // Without a frame loop (a bare test world) the effects start at once.
    if (!StartSequence(ShowEffects())) display.CardShowing();
}

Sequence CardBackEntryController::ShowEffects() {
    co_await Wait(SHOW_DELAY);
    display.CardShowing();
}

void CardBackEntryController::SetupInRow(const CardBackSO& cardBack, bool isEquipped, bool isPick, bool isOwned,
                                         std::function<void()> onTapAction) {
    Show(cardBack);
    display.TurnOffSorting();
    equippedMarker->SetActive(isEquipped);
    // Being worn hides both limited markers. Otherwise a limited back shows the big one among the
    // picks and the small one elsewhere.
    limitedMarker->SetActive(cardBack.isLimited && !isEquipped && !isPick);
    bigLimitedMarker->SetActive(cardBack.isLimited && isPick && !isEquipped);
    ownedMarker->SetActive(isOwned);
    root->AddButton().onTap = std::move(onTapAction);
}

void CardBackEntryController::SetupInSelect(const CardBackSO& cardBack, bool isEquipped) {
    Show(cardBack);
    // The shop draws on the shell's layers: the back's own draw-order lift would sink it below the
    // panel, and on its page there are no neighbours to rise above.
    display.TurnOffSorting();
    equippedMarker->SetActive(isEquipped);
    limitedMarker->SetActive(cardBack.isLimited && !isEquipped);
    bigLimitedMarker->SetActive(false);
    ownedMarker->SetActive(false);
    // A tap action left from an earlier SetupInRow would otherwise stay on the card.
    root->RemoveButton();
}

}  // namespace delvyn
