#pragma once
// What the automation console learns about the endless shop ("state" under "endlessShop": open
// or not, the list or an offer's page, the blue coins, the list's scroll, each offer with its kind, name, price,
// level, whether it is an upgrade and how it compares, and the page's buttons) and the moves of a
// headless shopper:
//   {"cmd":"endlessShop"}                       the same report
//   {"cmd":"endlessShop","open":2}              taps the third offer of the list
//   {"cmd":"endlessShop","back":true}           back (the page returns to the list; the list leaves)
//   {"cmd":"endlessShop","scroll":-290}         drags the list up by a row (offers out of view hide)
//   {"cmd":"buyOffer","index":2}                opens the offer, buys it and confirms; the answer
//                                               carries the dialog's text and the coins left
#include <nlohmann/json.hpp>

namespace delvyn {

class AutomationConsole;
class EndlessShopController;
class PotionConfirmMenuController;

class EndlessShopAutomation {
public:
    static void Register(AutomationConsole& console, EndlessShopController& shop, PotionConfirmMenuController& confirm);

    static nlohmann::json State(const EndlessShopController& shop);
    static nlohmann::json Shop(EndlessShopController& shop, const nlohmann::json& request);
    static nlohmann::json BuyOffer(EndlessShopController& shop, PotionConfirmMenuController& confirm,
                                   const nlohmann::json& request);
};

}  // namespace delvyn
