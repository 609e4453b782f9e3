/*
 * Lets the automation console see and play the endless shop through the shop controller's own taps
 * and drags. A request that does not fit what is on screen is answered with an error sentence;
 * otherwise the answer is the shop's state after the move. A purchase also passes through the
 * confirmation dialog, which is read and then answered here. Nothing is kept between requests: the
 * shop and the dialog hold all the state.
 */
#include "endless/EndlessShopAutomation.h"

#include "endless/EndlessShopController.h"
#include "platform/AutomationConsole.h"
#include "shell/PotionConfirmMenuController.h"

namespace delvyn {

using nlohmann::json;

namespace {

json Fail(const std::string& sentence) { return json{{"ok", false}, {"error", sentence}}; }

// Null, fractional numbers such as 2.0 and negatives are refused here, so the later conversion to
// size_t cannot turn -1 into a huge index.
bool IsIndex(const json& value) { return value.is_number_integer() && value.get<long long>() >= 0; }

const char* ViewName(EndlessShopController::View view) {
    switch (view) {
        case EndlessShopController::View::Closed: return "closed";
        case EndlessShopController::View::List: return "list";
        case EndlessShopController::View::Detail: return "detail";
    }
    return "closed";
}

const char* ComparingName(Comparing comparing) {
    switch (comparing) {
        case Comparing::Positive: return "Positive";
        case Comparing::Same: return "Same";
        case Comparing::Negative: return "Negative";
    }
    return "Same";
}

// Price and value are worked out for `lap`. A rune has a level but no comparison and gear the
// reverse; whichever of the two does not apply is sent as null, not left out.
json OfferState(const EndlessShopOffer& offer, const EndlessLap& lap) {
    json out = {{"name", offer.Name()}, {"price", offer.loot->GetCost(lap)}, {"upgrade", offer.isUpgrade}};
    if (const Rune* rune = offer.GetRune()) {
        out["kind"] = "rune";
        out["level"] = rune->level;
        out["runeType"] = RuneTypeName(rune->runeType);
        out["comparison"] = nullptr;
    } else if (const EndlessGear* gear = offer.Gear()) {
        out["kind"] = gear->IsWeapon() ? "weapon" : "armor";
        out["level"] = nullptr;
        out["gear"] = gear->key;
        out["value"] = gear->IsWeapon() ? gear->GetDamage(lap) : gear->GetHealth(lap);
        out["comparison"] = ComparingName(offer.comparing);
    }
    return out;
}

bool ShownAndActive(const EndlessShopMenuController& menu, const char* button) {
    return menu.ButtonShown(button) && menu.ButtonActive(button);
}

}  // namespace

// The handlers hold references to the shop and the dialog, so both must outlive the console's use
// of them.
void EndlessShopAutomation::Register(AutomationConsole& console, EndlessShopController& shop,
                                     PotionConfirmMenuController& confirm) {
    console.AddStateProvider("endlessShop", [&shop] { return State(shop); });
    console.AddCommand("endlessShop", [&shop](const json& request) { return Shop(shop, request); });
    console.AddCommand("buyOffer", [&shop, &confirm](const json& request) { return BuyOffer(shop, confirm, request); });
}

json EndlessShopAutomation::State(const EndlessShopController& shop) {
    json offers = json::array();
    for (const EndlessShopOffer& offer : shop.ListedOffers()) offers.push_back(OfferState(offer, shop.Lap()));
    json out = {{"view", ViewName(shop.CurrentView())},
                {"path", shop.Root().Path()},
                {"coins", shop.Coins()},
                {"scroll", shop.ScrollOffset()},
                {"offers", std::move(offers)}};
    if (shop.CurrentView() == EndlessShopController::View::Detail) {
        const EndlessShopMenuController& menu = shop.Menu();
        out["page"] = OfferState(menu.Offer(), shop.Lap());
        out["page"]["buyActive"] = ShownAndActive(menu, "buyButton");
        out["page"]["upgradeActive"] = ShownAndActive(menu, "upgradeButton");
        out["page"]["equipped"] = menu.TokenShown();
    }
    return out;
}

json EndlessShopAutomation::Shop(EndlessShopController& shop, const json& request) {
    // The test is for the key, not its value, so even "back":false is refused on a closed shop. A
    // request with none of the three keys passes and gets the plain report.
    if (shop.CurrentView() == EndlessShopController::View::Closed &&
        (request.contains("open") || request.contains("back") || request.contains("scroll")))
        return Fail("the endless shop is not open");
    // One move per request: "open" wins over "scroll", and "scroll" over "back".
    if (request.contains("open")) {
        const json& index = request["open"];
        if (!IsIndex(index)) return Fail("\"open\" must be an offer's index, counted from 0");
        if (!shop.OpenOffer(index.get<size_t>())) return Fail("there is no offer " + index.dump() + " on the list");
    } else if (request.contains("scroll")) {
        if (!request["scroll"].is_number()) return Fail("\"scroll\" must be a distance in canvas pixels");
        shop.Scroll(request["scroll"].get<float>());
    } else if (request.value("back", false)) {
        shop.Back();
    }
    json out = State(shop);
    out["ok"] = true;
    return out;
}

json EndlessShopAutomation::BuyOffer(EndlessShopController& shop, PotionConfirmMenuController& confirm,
                                     const json& request) {
    if (shop.CurrentView() == EndlessShopController::View::Closed) return Fail("the endless shop is not open");
    const json index = request.value("index", json());
    if (!IsIndex(index)) return Fail("\"index\" must be an offer's index, counted from 0");
    // An offer can only be opened from the list, so an open page is closed first. That rebuilds
    // the list, and the index counts on the new one.
    if (shop.CurrentView() == EndlessShopController::View::Detail) shop.Back();
    if (!shop.OpenOffer(index.get<size_t>())) return Fail("there is no offer " + index.dump() + " on the list");
    if (!shop.Buy()) return Fail("the offer's page has nothing left to buy");
    // Text and type are read before either button is pressed, while the dialog still shows the
    // answer to the buy tap. Only a Confirm dialog can lead to a purchase; another kind is
    // dismissed, and the reply then has "ok":true with "bought":false.
    const std::string text = confirm.ShownText();
    const bool asked = confirm.IsOpen() && confirm.CurrentType() == ConfirmType::Confirm;
    if (asked) confirm.ConfirmButton();
    else confirm.ExitButton();
    json out = State(shop);
    out["ok"] = true;
    out["bought"] = asked;
    out["dialog"] = text;
    return out;
}

}  // namespace delvyn
