#pragma once
// The endless shop's page for one offer. A rune shows its picture, price, level, name,
// description and recharge time, with the buy button for a new kind or the upgrade button for the
// next level of an owned one; gear shows its picture on its rarity frame, price, name, the status
// it inflicts and one number tile (damage or health against what is worn) with the buy button.
// Both buttons ask the confirmation dialog first: too few blue coins is told there and changes
// nothing; a confirmed purchase pays, bursts at the picture, plays its sound and leaves the page
// open with its button spent. Owned by the shop (EndlessShopController), which does the paying.
//
//   detailView
//     background, picture, burst, levelText, equippedToken
//     nameText, descriptionText, statusIcon, statusText, bonusBox/bonusTile, rechargeBox/{icon, label}
//     coinIcon, priceText, buyButton/label, upgradeButton/label
#include <memory>
#include <string>

#include "endless/BonusTileController.h"
#include "endless/EndlessLap.h"
#include "endless/EndlessShopOffer.h"
#include "platform/Scene.h"
#include "run/LootExplosionController.h"

namespace delvyn {

class AssetStorage;
class EndlessShopController;
class EndlessShopCustomer;
class LootUtility;
class PotionConfirmMenuController;
class SoundCues;
class StatusUtility;

class EndlessShopMenuController {
public:
    static constexpr Vec2 PICTURE_AT{90, -190};
    static constexpr float PICTURE_SIZE = 300.0f;

    struct Services {
        EndlessShopCustomer& customer;
        const EndlessLap& lap;
        const AssetStorage& catalogue;
        const StatusUtility& statuses;
        const LootUtility& frames;
        PotionConfirmMenuController& confirm;
        SoundCues& sounds;
    };

    // Builds the page under `parent`, hidden; `shop` pays for what is confirmed here.
    EndlessShopMenuController(Node& parent, Services services, EndlessShopController& shop);

    void Setup(const EndlessShopOffer& offer, bool isEquippedRune, Comparing comparing, bool justPurchased,
               bool isUpgrade);
    // The buy or upgrade button: asks the confirmation dialog.
    void ShowBuyPopup();

    // The dialog's texts.
    static std::string NotEnoughText(const std::string& name, bool isUpgrade);
    static std::string BuyQuestion(int price, const std::string& name);
    static std::string UpgradeQuestion(int price, const std::string& name, int newLevel);

    const EndlessShopOffer& Offer() const { return offer; }
    Node& Root() const { return *page; }
    bool IsShown() const { return page->ActiveSelf(); }
    bool JustPurchased() const { return justPurchased; }
    bool ButtonShown(const char* name) const;
    bool ButtonActive(const char* name) const;
    bool TokenShown() const;
    const std::string& Text(const char* name) const;
    bool Shown(const char* name) const;
    const BonusTileController& Tile() const { return bonusTile; }
    int Bursts() const { return bursts; }

private:
    void Build();
    void ShowRune(const Rune& rune);
    void ShowGear(const EndlessGear& gear);
    void ShowStatus(int statusID);
    void SetButton(const char* name, bool shown, bool active);
    void Purchase(const EndlessShopOffer& bought);
    void Celebrate(const char* sound);

    Services services;
    EndlessShopController& shop;
    Node* page;
    BonusTileController bonusTile;
    LootExplosionController burst;
    EndlessShopOffer offer;
    bool isEquippedRune = false;
    bool justPurchased = false;
    int bursts = 0;
};

}  // namespace delvyn
