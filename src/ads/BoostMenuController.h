#pragma once
// What the training grounds and Vozur's cart share: a permanent boost (levels 0..100, +10 % each)
// shown at the owned level, raised or lowered a level at a time with plus and minus, the chosen
// levels' summed coin and gem prices on the two buy buttons, and the purchase through the
// confirmation dialog. A shop derives from it, says which boost it sells and how it celebrates a
// sale, and is owned by the World (one per shop).
//
//   <menu>                    (expBoostMenu / coinBoostMenu)
//     background
//     headerText              "TRAINING GROUNDS" / "VOZUR'S CART"
//     backButton/label
//     keeper                  the shopkeeper's picture
//     balloonAnchor           where the shopkeeper's speech balloon opens
//     levelText               "LEVEL 5 -> 7"
//     boostText               "+70% Bonus EXP"; the sale's burst spawns here
//     minusButton/label
//     plusButton/label
//     descriptionText
//     gemBuyButton/icon, label      the chosen levels' gem price
//     coinBuyButton/icon, label     the chosen levels' coin price
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ads/ShopkeeperCue.h"
#include "platform/Scene.h"

namespace delvyn {

class NewTopBarController;
class PlayerController;
class PotionConfirmMenuController;
class SoundCues;
class SpawnAndKillTimer;

// Who a boost menu works with, all owned by the World.
struct BoostMenuCollaborators {
    SoundCues& sounds;
    PlayerController& players;
    PotionConfirmMenuController& confirm;
    NewTopBarController& topBar;
    ShopkeeperCue& shopkeeperCue;
    std::function<void()> close;  // the back button: slide the panel up with a click
};

// How one shop looks and sounds.
struct BoostMenuLook {
    const char* nodeName;
    const char* title;
    const char* shop;           // the shop's name in its shopkeeper cues
    const char* keeperPicture;  // from the art manifest
    const char* bonusWord;      // what the boost raises, in the boost text
    const char* description;    // what a level is worth, under the boost text
};

class BoostMenuController {
public:
    static constexpr int MAX_BOOST = 100;
    static constexpr int UPGRADE_CHANNEL = 1;
    static constexpr float BURST_SECONDS = 1.2f;
    static constexpr const char* GREETING = "greeting";
    static constexpr const char* AFTER_UPGRADE = "afterUpgrade";

    BoostMenuController(Node& parent, const BoostMenuLook& look, const BoostMenuCollaborators& with);
    virtual ~BoostMenuController();
    BoostMenuController(const BoostMenuController&) = delete;
    BoostMenuController& operator=(const BoostMenuController&) = delete;

    // Starts from the owned level with nothing chosen; from the town the shopkeeper greets first.
    void Setup(bool fromTown);
    void UpdateBoostChange();
    void CheckButtonInteractable();
    void MinusButtonPress();
    void PlusButtonPress();
    // Asks before spending, or shows the shortfall's notice and spends nothing.
    void ShowBuyPopup(bool withGems);
    // Pays the chosen levels, celebrates, stores the new level and starts over from it.
    void PurchaseCurrentUpgrade();

    // "<color=#FFE400>+70</color>%\nBonus <color=#FFE400>EXP</color>"
    static std::string BoostText(float percent, std::string_view bonusWord);
    static std::string GemQuestion(long long gems);
    static std::string CoinQuestion(long long coins);

    int CurrentBoost() const { return currentBoost; }
    int MinBoost() const { return minBoost; }
    long long CurrentCoinCost() const { return currentCoinCost; }
    long long CurrentGemCost() const { return currentGemCost; }
    bool WithGems() const { return withGems; }
    const std::string& ShownText() const;
    // Set up and active; the slide-out panel says whether it is the page in view.
    bool IsShown() const { return root->ActiveInHierarchy(); }
    Node& Root() const { return *root; }
    Node& BalloonAnchor() const { return *balloonAnchor; }
    Node& MinusButton() const { return *minusButton; }
    Node& PlusButton() const { return *plusButton; }
    Node& GemBuyButton() const { return *gemBuyButton; }
    Node& CoinBuyButton() const { return *coinBuyButton; }
    const BoostMenuLook& Look() const { return look; }

protected:
    // The boost this shop sells, through the player service.
    virtual int OwnedLevel() const = 0;
    virtual int CoinPriceOf(int level) const = 0;
    virtual int GemPriceOf(int level) const = 0;
    virtual float PercentOf(int level) const = 0;
    virtual void StoreLevel(int level) = 0;
    // The sale's balloon, sound and burst, in the shop's own order.
    virtual void CelebrateUpgrade(bool paidWithGems) = 0;

    PlayerController& Players() const { return players; }
    void Cue(std::string_view moment);
    void PlayUpgradeSound(std::string_view baseName);
    void SpawnBurst();

private:
    void Build();
    Node& AddButton(const std::string& name, const std::string& label, Vec2 position, Vec2 size,
                    std::function<void()> onTap);
    Node& AddBuyButton(const std::string& name, const std::string& icon, Color priceColor, float x,
                       std::function<void()> onTap);
    static void SetLive(Node& button, bool live);
    void Pay();

    BoostMenuLook look;
    SoundCues& sounds;
    PlayerController& players;
    PotionConfirmMenuController& confirm;
    NewTopBarController& topBar;
    ShopkeeperCue& shopkeeperCue;
    std::function<void()> close;

    Node* root = nullptr;
    Node* backButton = nullptr;
    Node* balloonAnchor = nullptr;
    Node* levelText = nullptr;
    Node* boostText = nullptr;
    Node* minusButton = nullptr;
    Node* plusButton = nullptr;
    Node* gemBuyButton = nullptr;
    Node* coinBuyButton = nullptr;
    std::unique_ptr<SpawnAndKillTimer> burst;

    int currentBoost = 0;
    int minBoost = 0;
    long long currentCoinCost = 0;
    long long currentGemCost = 0;
    bool withGems = false;
};

}  // namespace delvyn
