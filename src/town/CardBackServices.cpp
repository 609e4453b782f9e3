/*
 * Wires the card-back collection into a World: finds or creates the collection utility, fills the
 * town's hooks, hosts the shop on the slide-out panel and registers the console's state and give
 * command. The hooks, the shop and the console callbacks hold on to the same utility and player
 * service instead of copies, so both must live as long as those callbacks can run. State is read
 * from the live objects when the console asks for it, with the shop's part added only if a shop
 * was hosted. Without a player service nothing is wired at all.
 */
#include "town/CardBackServices.h"

#include "platform/AutomationConsole.h"
#include "platform/Scene.h"
#include "platform/scene/Button.h"
#include "platform/scene/ParticleSystem.h"
#include "shell/CardShopTopBarController.h"
#include "shell/NewTopBarController.h"
#include "shell/PotionConfirmMenuController.h"
#include "shell/SlideOutScreenController.h"
#include "town/CardBackMenuController.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "run/CardBackUtility.h"
#include "town/CardBackShopTownController.h"
#include "town/TownHooks.h"

namespace delvyn {

namespace {

// Without a slide-out panel no shop is created, and CardBackState then leaves out its "shop"
// entry.
void HostShop(World& world, CardBackUtility& backs, PlayerController& players, TownEvents& events, SoundCues& sounds) {
    SlideOutScreenController* slideOut = world.TryGet<SlideOutScreenController>();
    if (!slideOut) return;
    // Get fetches what the shop cannot do without; TryGet is kept for the shop counters and the
    // particles, the two services the shop accepts as null.
    CardBackMenuController& shop = world.Add<CardBackMenuController>(
        world.Get<Scene>().Root(),
        CardBackMenuController::Services{events, sounds, players, backs, world.Get<KeyValueStore>(),
                                         world.Get<PotionConfirmMenuController>(), world.Get<NewTopBarController>(),
                                         world.TryGet<CardShopTopBarController>(), world.TryGet<ParticleSystem>()});
    // Opening the menu runs Setup with a close action that slides the panel up, so the shop needs
    // no knowledge of the panel. The callback refers to the shop itself, which must therefore stay
    // where the World put it.
    slideOut->RegisterMenu(SlideOutMenu::CardBacks, shop.Root(),
                           [&shop, slideOut] { shop.Setup([slideOut] { slideOut->SlideUp(); }); });
}

const char* PageName(CardBackMenuController::Page page) {
    switch (page) {
        case CardBackMenuController::Page::None: return "None";
        case CardBackMenuController::Page::Main: return "Main";
        case CardBackMenuController::Page::List: return "List";
        case CardBackMenuController::Page::Card: return "Card";
    }
    // Reached only by a value outside the enum, since the switch covers all four pages.
    return "None";
}

// Reports whether a button could be pressed now, not just its own flag: a gem button with
// interactable set still gives false while its payment panel or the card page is hidden. A path
// that finds no node gives false too.
bool Interactable(const Node* node) {
    return node && node->ActiveInHierarchy() && node->GetButton() && node->GetButton()->interactable;
}

nlohmann::json ShopState(const CardBackMenuController& shop, const CardBackUtility& backs) {
    nlohmann::json out = nlohmann::json::object();
    out["page"] = PageName(shop.CurrentPage());
    out["rarity"] = static_cast<int>(shop.ListRarity());
    out["featured"] = shop.FeaturedIDs();
    out["listed"] = shop.ListedIDs();
    nlohmann::json markers = nlohmann::json::object();
    for (CardBackRarity rarity : ALL_CARD_BACK_RARITIES)
        markers[std::string(CardBackRarityName(rarity))] = shop.RarityShowsNew(rarity);
    out["rarityNew"] = std::move(markers);
    // The shop may hold a selection while another page is up, so the page is checked as well. On
    // other pages "selected" is absent, not null, and a reader has to test for the key.
    if (const CardBackSO* card = shop.Selected(); card && shop.CurrentPage() == CardBackMenuController::Page::Card) {
        out["selected"] = {{"id", card->cardBackID},
                           {"name", card->displayName},
                           {"gems", card->gemCost},
                           {"tickets", card->ticketCost},
                           {"owned", backs.DoesPlayerOwnCardBackByID(card->cardBackID)}};
    }
    const Node& root = shop.Root();
    // These paths repeat the node names the shop builds; if a node is renamed there, its entry
    // here quietly turns false.
    out["buttons"] = {{"gem", Interactable(root.Find("cardPage/paymentPanel/gemButton"))},
                      {"ticket", Interactable(root.Find("cardPage/paymentPanel/ticketButton"))},
                      {"equip", Interactable(root.Find("cardPage/equipPanel/equipButton"))},
                      {"left", Interactable(root.Find("cardPage/leftArrow"))},
                      {"right", Interactable(root.Find("cardPage/rightArrow"))}};
    return out;
}

// Every check comes before the first change, so a refused request leaves the player as they were
// and answers with a sentence saying why.
nlohmann::json GiveCardBack(const CardBackUtility& backs, PlayerController& players, const nlohmann::json& request) {
    auto fail = [](const std::string& sentence) { return nlohmann::json{{"ok", false}, {"error", sentence}}; };
    if (!request.contains("id") || !request["id"].is_number_integer())
        return fail("\"giveCardBack\" needs an \"id\" whole number.");
    const int id = request["id"].get<int>();
    // An unknown id is recognised by comparing the ids: the lookup returns a card back to read
    // from in either case, and one with a different id means the asked one does not exist.
    if (backs.GetScriptableByID(id).cardBackID != id) return fail("There is no card back " + std::to_string(id) + ".");
    if (!players.HasCurrentPlayer()) return fail("No player is logged in.");
    players.AddCardBackToPlayer(id);
    // The back is added first, so that it is already in the collection when it is put on. Without
    // "wear" the worn back stays as it is.
    if (request.value("wear", false)) players.ChangeCardBack(id);
    return nlohmann::json{{"ok", true}};
}

}  // namespace

void AddCardBackServices(World& world, TownEvents& events, SoundCues& sounds) {
    PlayerController* players = world.TryGet<PlayerController>();
    if (!players) return;
    CardBackUtility* found = world.TryGet<CardBackUtility>();
    // An existing utility is reused so that the shop, the hooks and the console all answer from
    // one collection. It has to exist before HostShop, which passes it to the shop by reference.
    CardBackUtility& backs = found ? *found : world.Add<CardBackUtility>(*players);
    // Both hooks are optional wiring: with no TownHooks in the World the shop and the console are
    // still set up.
    if (TownHooks* hooks = world.TryGet<TownHooks>()) {
        hooks->cardBackCount = [&backs] { return backs.GetCardBackCount(); };
        hooks->addCardBackToPlayer = [players](int id) { players->AddCardBackToPlayer(id); };
    }
    HostShop(world, backs, *players, events, sounds);
    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) {
        console->AddStateProvider("cardBacks",
                                  [&backs, players, &world] { return CardBackState(backs, *players, world); });
        // For testing and screenshots: a back given (as a gift or the golden hunter's reward would
        // be), and worn when asked.
        console->AddCommand("giveCardBack", [&backs, players](const nlohmann::json& request) {
            return GiveCardBack(backs, *players, request);
        });
    }
}

nlohmann::json CardBackState(const CardBackUtility& backs, const PlayerController& players, World& world) {
    nlohmann::json out = nlohmann::json::object();
    // Read once and compared with each back below, so the "equipped" flags in the list agree with
    // the worn id reported at the top.
    const int worn = backs.GetCurrentEquippedCardBack().cardBackID;
    out["equipped"] = worn;
    out["owned"] = players.GetOwnedCardBacks();
    out["count"] = backs.GetCardBackCount();
    if (KeyValueStore* settings = world.TryGet<KeyValueStore>()) {
        // A setting that was not written yet counts as 0, so a new player reads as not having
        // opened the shop.
        out["tappedShop"] = settings->GetInt(CardBackShopTownController::TAPPED_CARD_SHOP, 0) == 1;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const CardBackSO& back : backs.GetAllCardBacks()) {
        list.push_back({{"id", back.cardBackID},
                        {"name", back.displayName},
                        {"rarity", static_cast<int>(back.rarity)},
                        {"kind", static_cast<int>(back.cardBackTemplate.cardBackType)},
                        {"gems", back.gemCost},
                        {"tickets", back.ticketCost},
                        {"owned", backs.DoesPlayerOwnCardBackByID(back.cardBackID)},
                        {"equipped", back.cardBackID == worn}});
    }
    out["cardBacks"] = std::move(list);
    if (const CardBackMenuController* shop = world.TryGet<CardBackMenuController>()) out["shop"] = ShopState(*shop, backs);
    return out;
}

}  // namespace delvyn
