#pragma once
// The blacksmith's upgrade page for one slot (weapon or armour): the worn item on the gear card,
// plus and minus to choose the level to reach, the price of the levels chosen, and buy. Levels +1
// and +2 are sold for coins, and may be bought together; +3 is sold for gems, and only from +2.
// At +3 the page offers nothing and the price reads "MAX". Every spend is asked through the
// confirmation dialog; a shortfall shows its notice and spends nothing. Owned by the
// GearUpgradeMenuController, which shows it for the slot tapped.
//
//   upgradeArea
//     gearCard                (the equipped-gear card, see EquippedPopupLayout::BuildCard)
//     burst                   (plays over the gear's picture after a purchase)
//     upgradeTag/label        "UPGRADE"
//     minusButton/label, plusButton/label
//     costPanel/{coinIcon, gemIcon, costText}
//     buyButton/label
#include <memory>
#include <string>

#include "content/LootType.h"
#include "platform/Scene.h"
#include "run/EquippedGearCard.h"

namespace delvyn {

class NewTopBarController;
class PlayerController;
class PotionConfirmMenuController;
class SoundCues;
struct TownEvents;

class GearUpgradeAreaController : public Behaviour {
public:
    static constexpr const char* MAX_TEXT = "MAX";
    static constexpr const char* COIN_COLOR = "#FFE400";
    static constexpr const char* GEM_COLOR = "#A4B5FF";
    static constexpr int FIRST_GEM_LEVEL = 3;
    static constexpr float BURST_SECONDS = 0.7f;

    // Builds the page under `parent`, hidden. The smith speaks from `balloonAnchor`.
    GearUpgradeAreaController(Node& parent, Node& balloonAnchor, PlayerController& players, SoundCues& sounds,
                              PotionConfirmMenuController& confirm, NewTopBarController& topBar, TownEvents& events);

    void Setup(LootType lType);
    void AddArrow();
    void SubtractArrow();
    // pos: true after plus, false after minus.
    void UpdateCostPanel(bool pos);
    void BuyButton();
    void PurchaseCurrentUpgrade();

    // The question BuyButton asks for `cost` to reach `level`.
    static std::string ConfirmText(int cost, int level);

    Node& Root() const { return *root; }
    LootType GetLootType() const { return lootType; }
    int CurrentBoost() const { return currentBoost; }
    int StartingBoost() const { return startingBoost; }
    int CurrentCost() const { return currentCost; }
    bool PaysWithGems() const { return startingBoost >= FIRST_GEM_LEVEL - 1; }
    const std::string& CostText() const;
    bool PlusEnabled() const;
    bool MinusEnabled() const;
    bool BuyEnabled() const;
    bool TagShown() const { return upgradeTag->ActiveSelf(); }
    const EquippedGearCard& Card() const { return card; }

private:
    int SlotLevel() const;
    bool PlusAllowed() const;
    void RefreshButtons();
    void ShowCard();
    void PlayBurst();

    Node& balloon;
    PlayerController& players;
    SoundCues& sounds;
    PotionConfirmMenuController& confirm;
    NewTopBarController& topBar;
    TownEvents& events;
    Node* root;
    EquippedGearCard card;
    Node* burst;
    Node* upgradeTag;
    Node* minusButton;
    Node* plusButton;
    Node* buyButton;
    Node* coinIcon;
    Node* gemIcon;
    Node* costText;
    int currentBoost = 0;
    LootType lootType = LootType::Weapon;
    int startingBoost = 0;
    int currentCost = 0;
};

}  // namespace delvyn
