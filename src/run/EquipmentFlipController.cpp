/*
 * Plays the card flips and lets the loot area change a card's content halfway through. A call here
 * sets an animator trigger; the clip's midpoint event then calls the area, which does the actual
 * work. The arrow methods therefore share their names with area methods but merely start the
 * motion.
 */
#include "run/EquipmentFlipController.h"

#include "audio/SoundCues.h"
#include "run/EndGameLootAreaController.h"

namespace delvyn {

namespace {
constexpr float MIDPOINT = 0.5f;

}  // namespace

// The area owns this object as a member declared after its sounds, so that reference is already
// bound when it is read here. The handlers below keep a reference to the area.
EquipmentFlipController::EquipmentFlipController(Node& foundCard, Node& equippedCard, EndGameLootAreaController& area)
    : sounds(area.Sounds()),
      found(foundCard.GetAnimator() ? foundCard.GetAnimator() : &foundCard.AddAnimator()),
      equipped(equippedCard.GetAnimator() ? equippedCard.GetAnimator() : &equippedCard.AddAnimator()) {
    found->AddEvent("flip_left", MIDPOINT, "flip_left_middle");
    found->AddEvent("flip_right", MIDPOINT, "flip_right_middle");
    found->AddEvent("flip_equipped", MIDPOINT, "flip_equipped_middle");
    equipped->AddEvent("flip", MIDPOINT, "flip_middle");
    found->OnEvent("flip_left_middle", [&area] { area.LeftArrowButton(); });
    found->OnEvent("flip_right_middle", [&area] { area.RightArrowButton(); });
    found->OnEvent("flip_equipped_middle", [&area] { area.EquippedFlip(); });
    equipped->OnEvent("flip_middle", [&area] { area.UpdateEquippedItem(); });
}

void EquipmentFlipController::LeftArrowButton() {
    sounds.Play("Card_Flip2", 0);
    found->SetTrigger("flip_left");
}

void EquipmentFlipController::RightArrowButton() {
    sounds.Play("Card_Flip2", 0);
    found->SetTrigger("flip_right");
}

void EquipmentFlipController::EquippedTimedExternal(float waitTime) { StartSequence(FlipEquippedAfter(waitTime)); }

// The sound waits along with the trigger, so it is heard when the card turns and not when the flip
// is requested.
Sequence EquipmentFlipController::FlipEquippedAfter(float waitTime) {
    co_await Wait(waitTime);
    sounds.Play("Card_Flip2", 0);
    found->SetTrigger("flip_equipped");
}

void EquipmentFlipController::EquippedFlip() {
    sounds.Play("Card_Flip2", 0);
    equipped->SetTrigger("flip");
}

}  // namespace delvyn
