/*
 * Writes the numbers, status icons and short flying texts on the player's card and turns taps on
 * its gear buttons into popups. The constructor looks up the child nodes once and keeps pointers
 * to them, so the card's nodes must outlive this object. Setting a flying text and playing its
 * animation are separate calls: a Set...Flyoff method fills the text and icon, then
 * DamageFlyoffAnimation makes it fly.
 */
#include "run/PlayerCardController.h"

#include "common/TextFormat.h"
#include "run/EquippedLootController.h"
#include "run/RunColors.h"
#include "run/RunPanels.h"
#include "ui/RequireNode.h"

namespace delvyn {

PlayerCardController::PlayerCardController(Node& playerCard, EquippedLootController& popup, RunPanels& runPanels)
    : card(&playerCard),
      equippedPopup(popup),
      panels(runPanels),
      damageText(&RequireText(playerCard, "damageText")),
      healthText(&RequireText(playerCard, "healthText")),
      flyoff(&RequireNode(playerCard, "flyoff")),
      flyoffText(&RequireText(playerCard, "flyoff/flyoffText")),
      missMark(&RequireNode(playerCard, "missMark")) {
    healthAnimator = &RequireAnimator(playerCard, "healthText");
    // The result is dropped here; DamageFlyoffAnimation later takes the animator from the flyoff
    // node without a null check, so the node must have one.
    RequireAnimator(playerCard, "flyoff");
    flyoffStatus.AttachTo(RequireNode(playerCard, "flyoff/flyoffStatusIcon"));
    damageStatus.AttachTo(RequireNode(playerCard, "damageStatusIcon"));
    healthStatus.AttachTo(RequireNode(playerCard, "healthStatusIcon"));
    missMark->SetActive(false);
    // The tap handlers capture this, so the controller must stay at its address for as long as the
    // buttons can be tapped.
    RequireNode(playerCard, "weaponButton").AddButton().onTap = [this] { ShowWeaponPopup(); };
    RequireNode(playerCard, "armorButton").AddButton().onTap = [this] { ShowArmorPopup(); };
    RequireNode(playerCard, "trinketButton").AddButton().onTap = [this] { ShowTrinketPopup(); };
}

void PlayerCardController::SetPlayerDamage(int damage, bool hasBuff) {
    damageText->SetText(WithThousands(damage));
    damageText->SetColor(hasBuff ? RunColors::BUFFED : RunColors::WHITE);
}

// Health below zero is shown as 0: a hit that leaves -12 reads "0".
void PlayerCardController::SetPlayerHealth(int health, bool hasBuff) {
    healthText->SetText(WithThousands(health < 0 ? 0 : health));
    healthText->SetColor(hasBuff ? RunColors::BUFFED : RunColors::WHITE);
}

void PlayerCardController::SetFlyoff(const std::string& text, Color color) {
    flyoffText->SetText(text);
    flyoffText->SetColor(color);
}

// The icon is shared with SetStatusFlyoff, so it is removed first; otherwise a plain hit would fly
// with the last status picture. A value of 7 gives "-7", while 0 or less gives "MISS".
void PlayerCardController::SetDamageFlyoff(int value) {
    flyoffStatus.RemoveStatusSprite();
    SetFlyoff(value <= 0 ? "MISS" : "-" + std::to_string(value), RunColors::DAMAGE);
}

// Stun is tested before the damage, so a stun reads "STUNNED" whatever its damage is. For other
// types 4 gives "-4", and 0 or less gives a white "MISS" that still carries the status icon.
void PlayerCardController::SetStatusFlyoff(StatusType type, int damage) {
    flyoffStatus.SetSpriteByType(type);
    if (type == StatusType::Stun) SetFlyoff("STUNNED", RunColors::DAMAGE);
    else if (damage <= 0) SetFlyoff("MISS", RunColors::WHITE);
    else SetFlyoff("-" + std::to_string(damage), RunColors::DAMAGE);
}

void PlayerCardController::SetHealFlyoff(int value) {
    flyoffStatus.RemoveStatusSprite();
    SetFlyoff("+" + std::to_string(value), RunColors::BUFFED);
}

void PlayerCardController::SetBlockedFlyoff() {
    flyoffStatus.RemoveStatusSprite();
    SetFlyoff("BLOCKED", RunColors::BLOCKED);
}

void PlayerCardController::Miss() { StartSequence(ShowMiss()); }

// Runs as a sequence on this object, so Miss returns at once and the mark goes out 0.6 seconds
// later.
Sequence PlayerCardController::ShowMiss() {
    missMark->SetActive(true);
    co_await Wait(MISS_SECONDS);
    missMark->SetActive(false);
}

void PlayerCardController::DamageShake() { healthAnimator->SetTrigger("damage"); }

void PlayerCardController::DamageFlyoffAnimation() { flyoff->GetAnimator()->SetTrigger("fly_off"); }

void PlayerCardController::SetDamageStatusSprite(const Status& status) { damageStatus.SetSpriteByType(status.StatusType); }

void PlayerCardController::RemoveDamageStatusSprite() { damageStatus.RemoveStatusSprite(); }

void PlayerCardController::SetHealthStatusSprite(const Status& status) { healthStatus.SetSpriteByType(status.StatusType); }

void PlayerCardController::RemoveHealthStatusSprite() { healthStatus.RemoveStatusSprite(); }

void PlayerCardController::ShowWeaponPopup() { equippedPopup.ShowEquippedWeapon(LootType::Weapon); }

void PlayerCardController::ShowArmorPopup() { equippedPopup.ShowEquippedWeapon(LootType::Armor); }

void PlayerCardController::ShowTrinketPopup() { equippedPopup.ShowEquippedWeapon(LootType::Trinket); }

void PlayerCardController::ShowPotionPopup() { panels.OpenPotionScreen(); }

const std::string& PlayerCardController::FlyoffText() const { return flyoffText->Text(); }

}  // namespace delvyn
