#pragma once
// Everything the shopkeepers can say, list by list, written once for the whole game. Index 0 of a
// list is its first line; some lists keep special lines at fixed places (a first-visit greeting, a
// sale remark, a line for two speakers), and DialogueController knows which. Owned by
// DialogueController; tests hand it lists of their own.
#include <string>
#include <vector>

namespace delvyn {

struct DialogueLines {
    using List = std::vector<std::string>;

    // The training grounds: 0 first visit, 1 first visit after the forge, then the rest.
    List trainingGroundsGreetings;
    List trainingGroundsAfterUpgrade;
    // The forge: 0 first visit, 1 first visit after the training grounds, then the rest.
    List forgeGreetings;
    List forgeGearMenu;
    List forgeAfterUpgrade;
    // The trinket shop: the merchant (treasure...) and the second keeper (dirira..., ruvodad...).
    // Greetings: 0 first visit, 1 the two-speaker greeting, 2 and 3 the second and third visits.
    List treasureGreetings;
    List diriraGreetings;
    List treasureNotOpenedBag;  // 0 is answered by the second keeper
    List ruvodadNotOpenedBag;
    List treasureRevealDialogue;  // 0 is answered by the second keeper
    List diriraRevealDialogue;
    // Vozur's cart: greeting 0 on the first visit; upgrade 0 after gems, 1 after coins, then the rest.
    List vozurCartGreetings;
    List vozurCartUpgradeDialogues;
    // The endless shop's keeper: greeting 0 on the first visit only.
    List endlessShopGreetings;
    List endlessShopGearTaps;
    List endlessShopRuneTaps;
    List endlessShopPurchases;
    List endlessShopLeaving;
    // Deziv's card backs: greeting 0 on the first visit only; the popup lines are for the building.
    List cardBackGreetings;
    List cardBackVuvoviPicks;
    List cardBacksSelect;
    List cardBacksPurchases;
    List cardBackPopup;
    // The inn: Revedu and Duzor (penny...). Greeting 0 and banter 0 are first-time lines; Revedu's
    // banter 1 is answered by Duzor's banter 0.
    List reveduGreetings;
    List pennyGreetings;
    List reveduBanter;
    List pennyBanter;
    // Zuvaz: in town greeting 0 first visit, 1 when something is on sale; select 0 is the sale remark.
    List potionShopNotTravelGreetings;
    List potionShopNotTravelSelectDialogues;
    List potionShopTravelGreetings;
    List potionShopTravelSelectDialogues;
    List potionShopPurchaseDialogues;

    // The game's own lines.
    static const DialogueLines& Authored();
};

}  // namespace delvyn
