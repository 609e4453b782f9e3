#pragma once
// The end-of-run loot screen's area: the found items one at a time beside the equipped item of the
// same kind; each is sold for its Value or equipped in place of the worn one. When every item is
// settled, or the player leaves, the game returns to the town; unsettled items are lost. Its nodes
// are built by LootScreenLayout under "lootScreen/lootArea".
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "content/Loot.h"
#include "content/StatusSpriteController.h"
#include "platform/scene/Node.h"
#include "run/DamageHealthEquipment.h"
#include "run/EquipmentFlipController.h"
#include "run/EquippedOrSold.h"

namespace delvyn {

class InGameLootController;
class InGamePlayerController;
class RunPanels;
struct RunEvents;

class SoundCues;

class EndGameLootAreaController : public SequenceOwner {
public:
    static constexpr const char* CONFIRM_ARMOR_TEXT = "Are you sure you want to equip this armor?";
    static constexpr const char* CONFIRM_WEAPON_TEXT = "Are you sure you want to equip this weapon?";
    // The equipped weapon with this id is replaced without asking (content knowledge).
    static constexpr int REPLACE_FREELY_WEAPON_ID = 5;
    static constexpr float EXIT_WAIT = 1.0f;
    static constexpr float AFTER_SLIDE_WAIT = 0.5f;
    static constexpr float EQUIP_FLIP_WAIT = 0.5f;

    EndGameLootAreaController(Node& area, RunEvents& events, SoundCues& sounds, RunPanels& panels);
    SoundCues& Sounds() const { return sounds; }

    std::vector<Loot> endGameLoot;
    std::vector<EquippedOrSold> equippedOrSoldList;
    int lootIndex = 0;
    int remainingLoot = 0;
    int zoneID = 0;
    Loot currentEquippedLoot;
    InGamePlayerController* inGamePlayerController = nullptr;
    InGameLootController* inGameLootController = nullptr;

    void SetupLootArea(std::vector<Loot> lootList, int lootZoneID, InGamePlayerController& pController,
                       InGameLootController& lootController);
    void SetupImage(const Loot& loot);
    void UpdateEquippedItem();
    void SellLootButton();
    void EquipLootButton();
    void ActuallyEquip(int index);
    void LeftArrowButton();
    void RightArrowButton();
    void EquippedFlip();
    int GetNextAvailableItemRight(int startIndex) const;
    void CheckIfAllSoldOrEquipped(float addTime);
    void ReturnToTown(float addTime);

    EquipmentFlipController& Flips() { return flips; }
    bool IsExiting() const { return exiting; }
    static constexpr const char* RETURN_LABEL = "RETURN TO TOWN";
    static constexpr const char* LEAVING_LABEL = "BACK TO TOWN...";
    static constexpr float DECIDED_OPACITY = 0.35f;
    static std::string BankedLine(int coins, int experience);
    // The player has walked out: the panel has slid away and the way to the town has begun.
    bool HasLeft() const { return left; }
    Node& Root() const { return *area; }
    // The found card's shown texts, for tests and the console.
    const std::string& CountText() const;
    const std::string& FoundNameText() const;

private:
    SoundCues& sounds;
    RunPanels& panels;
    bool AnyOpen() const;
    void SetButtons(bool active);
    void ShowStatus(Node& card, StatusSpriteController& icon, int statusID);
    void ShowPicture(Node& card, const std::string& key);
    Sequence ExitBackToTown(float additionalTime);

    Node* area;
    RunEvents& events;
    Node* foundCard;
    Node* equippedCard;
    DamageHealthEquipment foundBadge;
    DamageHealthEquipment equippedBadge;
    StatusSpriteController foundStatusIcon;
    StatusSpriteController equippedStatusIcon;
    EquipmentFlipController flips;
    bool exiting = false;
    bool left = false;
};

}  // namespace delvyn
