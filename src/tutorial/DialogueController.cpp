/*
 * Chooses what the shopkeepers say from authored lists of lines. Flags and a visit counter in the
 * settings decide whether an introduction is due, and they change as soon as a greeting is asked
 * for, so a getter should be called once per visit. Later lines are drawn at random through Draw,
 * which remembers the last index per list in memory to avoid an immediate repeat. Getters that
 * return Lines give one entry, or two when a second speaker answers.
 */
#include "tutorial/DialogueController.h"

#include "platform/Random.h"
#include "platform/Settings.h"
#include "platform/World.h"

namespace delvyn {

DialogueController::DialogueController(KeyValueStore& store, Random& rolls, DialogueLines authored)
    : settings(store), random(rolls), lines(std::move(authored)) {}

DialogueController& DialogueController::Instance() { return delvyn::Instance<DialogueController>(); }

// ---- helpers ----

std::string DialogueController::At(const DialogueLines::List& list, int index) {
    // A list shorter than a getter expects therefore yields empty text instead of a read past its
    // end.
    if (index < 0 || index >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(index)];
}

// The last index is left out of the roll and the rest close up over it, so every other line
// keeps an equal chance.
int DialogueController::Draw(const void* draw, int from, int to) {
    // The key is the address of the list, so the lists must stay where they are for as long as the
    // draws are remembered.
    auto last = lastDrawn.find(draw);
    int index = 0;
    // The last index can lie outside the range when the same list is drawn with another start, and
    // then nothing needs excluding. With a single line a repeat cannot be avoided.
    if (last != lastDrawn.end() && last->second >= from && last->second < to && to - from >= 2) {
        index = random.Range(from, to - 1);
        // For the range 0 to 5 with 2 said last, the roll gives 0 to 3; 2 and 3 move up to 3 and
        // 4, so the result is 0, 1, 3 or 4.
        if (index >= last->second) ++index;
    } else {
        index = random.Range(from, to);
    }
    lastDrawn[draw] = index;
    return index;
}

std::string DialogueController::Roll(const DialogueLines::List& list, int from) {
    return At(list, Draw(&list, from, static_cast<int>(list.size())));
}

bool DialogueController::FirstTime(const char* key) {
    if (settings.GetInt(key, 0) != 0) return false;
    // Asking uses up the first time: the next call with this key answers false, whether or not the
    // line was shown.
    settings.SetInt(key, 1);
    return true;
}

std::string DialogueController::SisterGreeting(const DialogueLines::List& list, const char* ownKey, const char* otherKey) {
    if (!FirstTime(ownKey)) return Roll(list, 2);
    return At(list, settings.GetInt(otherKey, 0) != 0 ? 1 : 0);
}

DialogueController::Lines DialogueController::PairOnZero(const DialogueLines::List& first,
                                                         const DialogueLines::List& second) {
    const int k = Draw(&first, 0, static_cast<int>(first.size()));
    if (k == 0) return {At(first, 0), At(second, 0)};
    return {At(first, k)};
}

// ---- the forge and the training grounds ----

std::string DialogueController::GetTrainingGroundsGreeting() {
    return SisterGreeting(lines.trainingGroundsGreetings, FIRST_TIME_VISIT_TRAINING_GROUNDS, FIRST_TIME_VISIT_FORGE);
}

std::string DialogueController::GetForgeGreeting() {
    return SisterGreeting(lines.forgeGreetings, FIRST_TIME_VISIT_FORGE, FIRST_TIME_VISIT_TRAINING_GROUNDS);
}

std::string DialogueController::GetTrainingGroundsAfterUpgrade() { return Roll(lines.trainingGroundsAfterUpgrade); }
std::string DialogueController::GetForgeGearMenuDialogue() { return Roll(lines.forgeGearMenu); }
std::string DialogueController::GetForgeAfterUpgradeDialogue() { return Roll(lines.forgeAfterUpgrade); }

// ---- Vozur's cart ----

std::string DialogueController::GetVozurCartGreeting() {
    if (FirstTime(FIRST_TIME_VISIT_VOZUR)) return At(lines.vozurCartGreetings, 0);
    return Roll(lines.vozurCartGreetings);
}

// Lines 0 and 1 thank for gems and for coins; the rest fit either, so they share one slot of the roll.
std::string DialogueController::GetVozurAfterUpgrade(bool isGems) {
    const int k = Draw(&lines.vozurCartUpgradeDialogues, 0, static_cast<int>(lines.vozurCartUpgradeDialogues.size()) - 1);
    if (k == 0) return At(lines.vozurCartUpgradeDialogues, isGems ? 0 : 1);
    return At(lines.vozurCartUpgradeDialogues, k + 1);
}

// ---- the endless shop ----

std::string DialogueController::GetEndlessShopGreeting() {
    if (FirstTime(FIRST_TIME_VISIT_ENDLESS_SHOP)) return At(lines.endlessShopGreetings, 0);
    // Starting at 1 keeps the introduction out of later visits.
    return Roll(lines.endlessShopGreetings, 1);
}

std::string DialogueController::GetEndlessShopGearTap() { return Roll(lines.endlessShopGearTaps); }
std::string DialogueController::GetEndlessShopRuneTap() { return Roll(lines.endlessShopRuneTaps); }
std::string DialogueController::GetEndlessShopPurchase() { return Roll(lines.endlessShopPurchases); }
std::string DialogueController::GetEndlessShopLeaving() { return Roll(lines.endlessShopLeaving); }

// ---- the card backs ----

std::string DialogueController::GetCardBackGreeting() {
    if (FirstTime(FIRST_TIME_VISIT_CARDBACK)) return At(lines.cardBackGreetings, 0);
    return Roll(lines.cardBackGreetings, 1);
}

std::string DialogueController::GetVuvoviPicksTap() { return Roll(lines.cardBackVuvoviPicks); }
std::string DialogueController::GetCardBackTap() { return Roll(lines.cardBacksSelect); }
std::string DialogueController::GetCardBackPurchase() { return Roll(lines.cardBacksPurchases); }
std::string DialogueController::GetTownCardbackPopupLines() { return Roll(lines.cardBackPopup); }

// ---- the trinket shop ----

// The first three visits walk through the introductions; after that the two-speaker greeting is
// one chance among the rest.
DialogueController::Lines DialogueController::GetTrinketGreetings() {
    const int visits = settings.GetInt(TRINKET_VISITS, 0);
    settings.SetInt(TRINKET_VISITS, visits + 1);
    if (visits == 0) return {At(lines.treasureGreetings, 0)};
    if (visits <= 2) return {At(lines.treasureGreetings, visits + 1)};
    const int k = Draw(&lines.treasureGreetings, 1, static_cast<int>(lines.treasureGreetings.size()));
    if (k == 1) return {At(lines.treasureGreetings, 1), At(lines.diriraGreetings, 0)};
    return {At(lines.treasureGreetings, k)};
}

DialogueController::Lines DialogueController::GetTrinketBagSelectNotOpened() {
    return PairOnZero(lines.treasureNotOpenedBag, lines.ruvodadNotOpenedBag);
}

DialogueController::Lines DialogueController::GetTrinketBagRevealDialogue() {
    return PairOnZero(lines.treasureRevealDialogue, lines.diriraRevealDialogue);
}

// ---- the inn ----

DialogueController::Lines DialogueController::GetInnGreetings() {
    if (FirstTime(FIRST_TIME_VISIT_INN)) return {At(lines.reveduGreetings, 0), At(lines.pennyGreetings, 0)};
    Lines said{Roll(lines.reveduGreetings, 1)};
    if (random.Range(0, 100) < INN_SECOND_LINE_CHANCE) said.push_back(Roll(lines.pennyBanter, 1));
    return said;
}

DialogueController::Lines DialogueController::GetInnBanter() {
    if (FirstTime(FIRST_TIME_INN_BANTER)) return {At(lines.reveduBanter, 0)};
    const int k = Draw(&lines.reveduBanter, 0, static_cast<int>(lines.reveduBanter.size()));
    if (k == 1) return {At(lines.reveduBanter, 1), At(lines.pennyBanter, 0)};
    return {At(lines.reveduBanter, k), Roll(lines.pennyBanter, 1)};
}

// ---- Zuvaz ----

std::string DialogueController::GetPotionShopGreetings(bool isTravel, bool hasSale) {
    if (isTravel) {
        if (FirstTime(FIRST_TIME_POTION_TRAVEL)) return At(lines.potionShopTravelGreetings, 0);
        return Roll(lines.potionShopTravelGreetings);
    }
    if (FirstTime(FIRST_TIME_POTION_TOWN)) return At(lines.potionShopNotTravelGreetings, 0);
    return Roll(lines.potionShopNotTravelGreetings, hasSale ? 1 : 2);
}

std::string DialogueController::GetPotionShopSelect(bool isTravel, bool onSale) {
    const DialogueLines::List& list = isTravel ? lines.potionShopTravelSelectDialogues
                                               : lines.potionShopNotTravelSelectDialogues;
    return Roll(list, onSale ? 0 : 1);
}

std::string DialogueController::GetPotionShopPurchase() { return Roll(lines.potionShopPurchaseDialogues); }

}  // namespace delvyn
