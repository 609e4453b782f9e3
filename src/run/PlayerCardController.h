#pragma once
// The player's card on the dungeon screen: damage and health numbers, the flying number, the miss
// mark, the status icons and the buttons that open the equipped-gear popup and the potion screen.
// Its nodes are built by DungeonScreenLayout under "dungeon/playerCard".
#include <memory>
#include <string>

#include "content/LootType.h"
#include "content/Status.h"
#include "platform/Scene.h"
#include "content/StatusSpriteController.h"

namespace delvyn {

class EquippedLootController;
class RunPanels;

class PlayerCardController : public SequenceOwner {
public:
    static constexpr float MISS_SECONDS = 0.6f;

    PlayerCardController(Node& playerCard, EquippedLootController& equippedPopup, RunPanels& panels);

    void SetPlayerDamage(int damage, bool hasBuff);
    void SetPlayerHealth(int health, bool hasBuff);
    void SetDamageFlyoff(int value);
    void SetStatusFlyoff(StatusType type, int damage);
    void SetHealFlyoff(int value);
    // BLOCKED in purple.
    void SetBlockedFlyoff();
    void Miss();
    void DamageShake();
    void DamageFlyoffAnimation();
    void SetDamageStatusSprite(const Status& status);
    void RemoveDamageStatusSprite();
    void SetHealthStatusSprite(const Status& status);
    void RemoveHealthStatusSprite();
    void ShowWeaponPopup();
    void ShowArmorPopup();
    void ShowTrinketPopup();
    void ShowPotionPopup();

    Node& Root() const { return *card; }
    const std::string& FlyoffText() const;
    bool MissShown() const { return missMark->ActiveSelf(); }
    bool HealthStatusShown() const { return healthStatus.GetNode()->ActiveSelf(); }
    bool DamageStatusShown() const { return damageStatus.GetNode()->ActiveSelf(); }

private:
    void SetFlyoff(const std::string& text, Color color);
    Sequence ShowMiss();

    Node* card;
    EquippedLootController& equippedPopup;
    RunPanels& panels;
    RichText* damageText;
    RichText* healthText;
    Animator* healthAnimator = nullptr;
    Node* flyoff;
    RichText* flyoffText;
    StatusSpriteController flyoffStatus;
    StatusSpriteController damageStatus;
    StatusSpriteController healthStatus;
    Node* missMark;
};

}  // namespace delvyn
