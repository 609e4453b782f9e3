/*
 * Draws the player's figures, status icons and flying texts on the card, and gates the three
 * choice buttons together. The constructor finds the main nodes once and leaves the buttons
 * disabled, so SetButtonsInteractable must be called before they take a tap. Text nodes are looked
 * up by name on each call. The miss mark is hidden again by a timed sequence that belongs to this
 * object.
 */
#include "endless/EndlessPlayerCardController.h"

#include "common/TextFormat.h"
#include "run/RunColors.h"
#include "ui/RequireNode.h"

namespace delvyn {

// missMark and flyoff are looked up under *card, so card must stay declared before them in the
// class.
EndlessPlayerCardController::EndlessPlayerCardController(Node& screen)
    : card(&RequireNode(screen, "playerCard")),
      dare(&RequireNode(screen, "choiceButtons/dareButton")),
      flee(&RequireNode(screen, "choiceButtons/fleeButton")),
      runebook(&RequireNode(screen, "choiceButtons/runebookButton")),
      missMark(&RequireNode(*card, "missMark")),
      flyoff(&RequireNode(*card, "flyoff")) {
    // FlyOff uses this animator without a null check.
    RequireAnimator(*card, "flyoff");
    damageStatus.AttachTo(RequireNode(*card, "damageStatusIcon"));
    healthStatus.AttachTo(RequireNode(*card, "healthStatusIcon"));
    flyoffStatus.AttachTo(RequireNode(*card, "flyoff/flyoffStatusIcon"));
    // Later code dereferences GetButton() unchecked, so a node without a button is given one here.
    for (Node* button : {dare, flee, runebook}) {
        if (!button->GetButton()) button->AddButton();
    }
    SetButtonsInteractable(false);
}

// A waiting HideMissAfter still uses missMark through this object, so it must be stopped first.
EndlessPlayerCardController::~EndlessPlayerCardController() { StopAllSequences(); }

void EndlessPlayerCardController::ShowDamage(int damage) {
    RichText& text = RequireText(*card, "damageText");
    text.SetText(WithThousands(damage));
    text.SetColor(RunColors::WHITE);
}

void EndlessPlayerCardController::ShowHealth(int health) {
    RichText& text = RequireText(*card, "healthText");
    text.SetText(WithThousands(health < 0 ? 0 : health));
    text.SetColor(RunColors::WHITE);
}

void EndlessPlayerCardController::FlyOff(const std::string& text, Color color, std::optional<StatusType> status) {
    RichText& flyoffText = RequireText(*flyoff, "flyoffText");
    flyoffText.SetText(text);
    flyoffText.SetColor(color);
    // No status and None both clear the icon, so the one from an earlier flight does not show
    // again.
    if (status && *status != StatusType::None) flyoffStatus.SetSpriteByType(*status);
    else flyoffStatus.RemoveStatusSprite();
    flyoff->GetAnimator()->SetTrigger("fly_off");
}

void EndlessPlayerCardController::ShowMissMark() {
    missMark->SetActive(true);
    StartSequence(HideMissAfter(MISS_SECONDS));
}

Sequence EndlessPlayerCardController::HideMissAfter(float seconds) {
    co_await Wait(seconds);
    missMark->SetActive(false);
}

void EndlessPlayerCardController::ShowDamageStatus(std::optional<StatusType> type) {
    if (type) damageStatus.SetSpriteByType(*type);
    else damageStatus.RemoveStatusSprite();
}

void EndlessPlayerCardController::ShowHealthStatus(std::optional<StatusType> type) {
    if (type) healthStatus.SetSpriteByType(*type);
    else healthStatus.RemoveStatusSprite();
}

void EndlessPlayerCardController::SetButtonsInteractable(bool interactable) {
    for (Node* button : {dare, flee, runebook}) button->GetButton()->interactable = interactable;
}

// The dare button can answer for all three because SetButtonsInteractable sets them together.
bool EndlessPlayerCardController::ButtonsInteractable() const { return dare->GetButton()->interactable; }

const std::string& EndlessPlayerCardController::DamageText() const { return RequireText(*card, "damageText").Text(); }
const std::string& EndlessPlayerCardController::HealthText() const { return RequireText(*card, "healthText").Text(); }
const std::string& EndlessPlayerCardController::FlyOffText() const { return RequireText(*flyoff, "flyoffText").Text(); }
bool EndlessPlayerCardController::MissShown() const { return missMark->ActiveSelf(); }

}  // namespace delvyn
