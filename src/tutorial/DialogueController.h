#pragma once
// Picks what a shopkeeper says: every getter reads one list of DialogueLines and rolls its line
// there, remembering first visits in the device's settings (the keys below, missing reads as 0), so
// the first greeting of a shop is its introduction and later ones vary. Lines that two speakers
// share come back as a list: the first for the shopkeeper, the second for the one beside them.
// A roll never gives the line a list gave last time when the list has another line to give.
// A World service built with the town's speakers; it outlives every screen.
#include <map>
#include <string>
#include <vector>

#include "tutorial/DialogueLines.h"

namespace delvyn {

class KeyValueStore;
class Random;

class DialogueController {
public:
    static constexpr const char* FIRST_TIME_VISIT_TRAINING_GROUNDS = "FIRST_TIME_VISIT_TRAINING_GROUNDS";
    static constexpr const char* FIRST_TIME_VISIT_FORGE = "FIRST_TIME_VISIT_FORGE";
    static constexpr const char* FIRST_TIME_VISIT_VOZUR = "FIRST_TIME_VISIT_VOZUR";
    static constexpr const char* FIRST_TIME_VISIT_ENDLESS_SHOP = "FIRST_TIME_VISIT_ENDLESS_SHOP";
    static constexpr const char* FIRST_TIME_VISIT_CARDBACK = "FIRST_TIME_VISIT_CARDBACK";
    static constexpr const char* FIRST_TIME_VISIT_INN = "FIRST_TIME_VISIT_INN";
    static constexpr const char* FIRST_TIME_INN_BANTER = "FIRST_TIME_INN_BANTER";
    static constexpr const char* FIRST_TIME_POTION_TOWN = "FIRST_TIME_POTION_TOWN";
    static constexpr const char* FIRST_TIME_POTION_TRAVEL = "FIRST_TIME_POTION_TRAVEL";
    static constexpr const char* TRINKET_VISITS = "TRINKET_VISITS";
    static constexpr int INN_SECOND_LINE_CHANCE = 30;  // percent

    using Lines = std::vector<std::string>;

    DialogueController(KeyValueStore& settings, Random& random, DialogueLines lines = DialogueLines::Authored());
    static DialogueController& Instance();

    std::string GetTrainingGroundsGreeting();
    std::string GetForgeGreeting();
    std::string GetTrainingGroundsAfterUpgrade();
    std::string GetForgeGearMenuDialogue();
    std::string GetForgeAfterUpgradeDialogue();
    std::string GetVozurCartGreeting();
    std::string GetVozurAfterUpgrade(bool isGems);
    std::string GetEndlessShopGreeting();
    std::string GetEndlessShopGearTap();
    std::string GetEndlessShopRuneTap();
    std::string GetEndlessShopPurchase();
    std::string GetEndlessShopLeaving();
    std::string GetCardBackGreeting();
    std::string GetVuvoviPicksTap();
    std::string GetCardBackTap();
    std::string GetCardBackPurchase();
    std::string GetTownCardbackPopupLines();
    Lines GetTrinketGreetings();
    Lines GetTrinketBagSelectNotOpened();
    Lines GetTrinketBagRevealDialogue();
    Lines GetInnGreetings();
    Lines GetInnBanter();
    std::string GetPotionShopGreetings(bool isTravel, bool hasSale);
    std::string GetPotionShopSelect(bool isTravel, bool onSale);
    std::string GetPotionShopPurchase();

    const DialogueLines& AllLines() const { return lines; }

private:
    // An index from `from` to `to` - 1, never the one this draw gave last when another is left.
    int Draw(const void* draw, int from, int to);
    // The line at a draw from `from` to n - 1 of `list`; an empty string for an empty list.
    std::string Roll(const DialogueLines::List& list, int from = 0);
    static std::string At(const DialogueLines::List& list, int index);
    // True the first time (the key is then written).
    bool FirstTime(const char* key);
    // The forge and the training grounds introduce each other: whoever is met second says line 1.
    std::string SisterGreeting(const DialogueLines::List& list, const char* ownKey, const char* otherKey);
    // Line 0 with the second speaker's first line on a roll of 0, else one line alone.
    Lines PairOnZero(const DialogueLines::List& first, const DialogueLines::List& second);

    KeyValueStore& settings;
    Random& random;
    DialogueLines lines;
    std::map<const void*, int> lastDrawn;
};

}  // namespace delvyn
