#pragma once
// A shell world with the endless shop on the slide-out panel: a small campaign catalogue (the run
// tests'), a player as the shop sees it (coins, the gear owned in this lap, what is worn), a
// runebook, a lap counter and hand-made gear and rune records, with the shopkeeper's moments and
// the sounds recorded. The manual clock only moves when the test runs the world.
//
// Catalogue loot: 1 Rusty Sword (weapon 10), 3 Iron Axe (weapon 12), 6 Frost Blade (weapon 10,
// status 2: Frost level 2), 2 Cloth Vest (armour 40), 4 Leather Coat (armour 50).
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "content/AssetStorage.h"
#include "content/StatusUtility.h"
#include "endless/EndlessEvents.h"
#include "endless/EndlessShopController.h"
#include "endless/EndlessShopCustomer.h"
#include "endless/EndlessShopPhase.h"
#include "endless/RuneUtility.h"
#include "endless/Runebook.h"
#include "run/LootUtility.h"
#include "run/RunTestWorld.h"
#include "shell/PotionConfirmMenuController.h"
#include "shell/ShellTestWorld.h"
#include "shell/SlideOutScreenController.h"
#include "support/RecordingSoundCues.h"
#include "ui/PopupStack.h"

namespace delvyn::test {

class FakeShopCustomer final : public EndlessShopCustomer {
public:
    int CurrentCoins() const override { return coins; }
    void AddCoins(int addedCoins) override { coins += addedCoins; }
    bool HasPlayerOwnedGear(const EndlessGear& gear) const override {
        return std::any_of(owned.begin(), owned.end(), [&](const auto& item) { return item.get() == &gear; });
    }
    int CurrentDamage() const override { return damage; }
    const EndlessGear& CurrentArmor() const override { return *armor; }
    void EquipGear(std::shared_ptr<const EndlessGear> gear) override {
        owned.push_back(gear);
        if (gear->IsWeapon()) damage = gear->GetDamage(*lap);
        else armor = gear;
    }

    int coins = 0;
    int damage = 10;
    std::shared_ptr<const EndlessGear> armor;
    std::vector<std::shared_ptr<const EndlessGear>> owned;
    const EndlessLap* lap = nullptr;
};

class EndlessShopTest : public testing::Test {
protected:
    EndlessShopTest()
        : catalogue(world.Add<AssetStorage>(shell.settings, shell.random, shell.clock, "1.0.0")),
          statuses(world.Add<StatusUtility>()),
          frames(world.Add<LootUtility>()),
          confirm(world.Add<PotionConfirmMenuController>(shell.scene->Root(), PopupStack::In(world))) {
        EXPECT_TRUE(catalogue.LoadDocument(RunTestContent()));
        customer.lap = &lap;
        customer.armor = Gear("vest", 2, 0);
        cueHeard = events.shopkeeperCue.Connect(
            [this](std::string_view moment, Node&) { cues.push_back(std::string(moment)); });
    }

    EndlessShopController& Shop() {
        if (!shop) {
            shop = std::make_unique<EndlessShopController>(
                shell.scene->Root(),
                EndlessShopController::Services{customer, runebook, lap, runes, catalogue, statuses, frames,
                                                world.Get<SlideOutScreenController>(), confirm, sounds, events,
                                                shell.settings, [this] { return attempts; }});
        }
        return *shop;
    }

    std::shared_ptr<EndlessGear> Gear(const std::string& key, int lootID, int cost, Rarity rarity = Rarity::Common) {
        auto gear = std::make_shared<EndlessGear>();
        gear->key = key;
        gear->gearID = lootID;
        gear->cost = cost;
        gear->overrideRarity = rarity;
        gear->loot = catalogue.GetLootByID(lootID);
        return gear;
    }
    // A rune offer; it also joins the rune catalogue when `catalogued`.
    std::shared_ptr<EndlessRune> RuneOffer(RuneType type, int level, int cost, bool catalogued = true) {
        auto rune = std::make_shared<Rune>();
        rune->runeType = type;
        rune->level = level;
        rune->displayName = RuneTypeName(type) + " " + std::to_string(level);
        rune->description = "works {0} times";
        rune->duration = level + 1;
        rune->chargeTime = 3;
        rune->readyImage = "rune_thornwall";
        auto offer = std::make_shared<EndlessRune>();
        offer->cost = cost;
        offer->rune = rune;
        if (catalogued) {
            allRunes.push_back(offer);
            runes = RuneUtility(allRunes);
        }
        return offer;
    }

    void OpenShop() {
        Shop().Open(phase, [this] { ++left; });
        shell.Run(1.0);
        ASSERT_EQ(Shop().CurrentView(), EndlessShopController::View::List);
    }
    std::vector<std::string> ListedNames() {
        std::vector<std::string> names;
        for (const EndlessShopOffer& offer : Shop().ListedOffers()) {
            names.push_back(offer.Name() + (offer.isUpgrade ? " (upgrade)" : "") + " @" +
                            std::to_string(offer.loot->GetCost(lap)));
        }
        return names;
    }
    // Opens offer i, taps its buy or upgrade button and answers the dialog.
    void BuyListed(size_t index) {
        ASSERT_TRUE(Shop().OpenOffer(index));
        ASSERT_TRUE(Shop().Buy());
        ASSERT_TRUE(confirm.IsOpen());
        ASSERT_EQ(confirm.CurrentType(), ConfirmType::Confirm) << confirm.ShownText();
        confirm.ConfirmButton();
    }

    ShellTestWorld shell;
    World& world = shell.world;
    AssetStorage& catalogue;
    StatusUtility& statuses;
    LootUtility& frames;
    PotionConfirmMenuController& confirm;
    RecordingSoundCues sounds;
    EndlessEvents events;
    Runebook runebook;
    EndlessLap lap;
    std::vector<std::shared_ptr<const EndlessRune>> allRunes;
    RuneUtility runes;
    FakeShopCustomer customer;
    EndlessShopPhase phase;
    int attempts = 3;
    int left = 0;
    std::vector<std::string> cues;
    Connection cueHeard;
    std::unique_ptr<EndlessShopController> shop;
};

}  // namespace delvyn::test
