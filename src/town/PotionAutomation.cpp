/*
 * Reports the potion screens as JSON for the automation console. Register hands the console a
 * callback; each time it runs, State looks up the shop, the run's menu and the overlays in the
 * World and adds a section for each one present, reading their state through const access.
 */
#include "town/PotionAutomation.h"

#include "content/Potion.h"
#include "platform/AutomationConsole.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "run/PotionAnimationController.h"
#include "run/PotionMenuController.h"
#include "town/PotionBuyMenuController.h"
#include "town/PotionSelectEntry.h"

namespace delvyn {

namespace {
using nlohmann::json;

json ShopState(const PotionBuyMenuController& shop, const PlayerController& players) {
    json tiles = json::array();
    for (const auto& tile : shop.Tiles()) {
        // The JSON library turns a brace list into an object only while every element is a pair
        // that starts with a string; an entry of another shape would make it an array.
        tiles.push_back({{"type", PotionBuyMenuController::TypeName(tile->Type())},
                         {"path", tile->Root().Path()},
                         {"sale", tile->SaleTagShown()},
                         {"new", tile->NewTagShown()}});
    }
    json out = {{"open", shop.Root().ActiveInHierarchy()},
                {"travelling", shop.IsTravel()},
                {"view", shop.InDetailView() ? "detail" : "list"},
                {"path", shop.Root().Path()},
                {"hasSale", shop.HasSale()},
                {"tiles", std::move(tiles)}};
    // The purchase fields exist only while a potion's page is open, so a reader must test for
    // them. A price of 30 with a count of 4 gives a total of 120.
    if (const Potion* potion = shop.Selected(); potion && shop.InDetailView()) {
        out["selected"] = PotionBuyMenuController::TypeName(potion->PotionType);
        out["count"] = shop.Count();
        out["minusEnabled"] = shop.MinusEnabled();
        out["gemPrice"] = shop.GemPrice();
        out["coinPrice"] = shop.CoinPrice();
        out["gemTotal"] = shop.GemPrice() * shop.Count();
        out["coinTotal"] = shop.CoinPrice() * shop.Count();
        out["owned"] = players.GetPlayerPotionCountByType(potion->PotionType);
    }
    return out;
}

json MenuState(const PotionMenuController& menu) {
    return {{"open", menu.IsOpen()},
            {"inDungeon", menu.InDungeon()},
            {"type", PotionBuyMenuController::TypeName(menu.CurrentType())},
            {"owned", menu.OwnedCount()},
            {"useEnabled", menu.UseEnabled()},
            {"arrowsEnabled", menu.ArrowsEnabled()},
            {"path", menu.Root().Path()}};
}

json OverlayState(const PotionAnimationController& overlays) {
    json shown = json::array();
    // Walking ORDER gives a fixed order, whichever overlay was lit first; with none lit the result
    // is an empty array.
    for (PotionType type : PotionMenuController::ORDER) {
        if (overlays.IsShown(type)) shown.push_back(PotionBuyMenuController::TypeName(type));
    }
    return shown;
}
}  // namespace

void PotionAutomation::Register(AutomationConsole& console, World& world) {
    // The callback keeps a reference to the World, which must outlive the console's use of it.
    console.AddStateProvider("potions", [&world] { return State(world); });
}

json PotionAutomation::State(World& world) {
    json out = json::object();
    const PlayerController* players = world.TryGet<PlayerController>();
    // The shop section also needs the player, who supplies the owned count; if either is absent,
    // the key is left out rather than set to null.
    if (const PotionBuyMenuController* shop = world.TryGet<PotionBuyMenuController>(); shop && players) {
        out["shop"] = ShopState(*shop, *players);
    }
    if (const PotionMenuController* menu = world.TryGet<PotionMenuController>()) out["menu"] = MenuState(*menu);
    if (const PotionAnimationController* overlays = world.TryGet<PotionAnimationController>()) {
        out["overlays"] = OverlayState(*overlays);
    }
    return out;
}

}  // namespace delvyn
