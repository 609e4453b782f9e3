#include "town/CardBackServices.h"

#include "platform/AutomationConsole.h"
#include "platform/Json.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "run/CardBackUtility.h"
#include "town/CardBackShopTownController.h"
#include "town/TownHooks.h"

namespace delvyn {

void AddCardBackServices(World& world) {
    PlayerController* players = world.TryGet<PlayerController>();
    if (!players) return;
    CardBackUtility* found = world.TryGet<CardBackUtility>();
    CardBackUtility& backs = found ? *found : world.Add<CardBackUtility>(*players);
    if (TownHooks* hooks = world.TryGet<TownHooks>()) {
        hooks->cardBackCount = [&backs] { return backs.GetCardBackCount(); };
        hooks->addCardBackToPlayer = [players](int id) { players->AddCardBackToPlayer(id); };
    }
    if (AutomationConsole* console = world.TryGet<AutomationConsole>()) {
        console->AddStateProvider("cardBacks", [&backs, players, &world] { return CardBackState(backs, *players, world); });
    }
}

nlohmann::json CardBackState(const CardBackUtility& backs, const PlayerController& players, World& world) {
    nlohmann::json out = nlohmann::json::object();
    const int worn = backs.GetCurrentEquippedCardBack().cardBackID;
    out["equipped"] = worn;
    out["owned"] = players.GetOwnedCardBacks();
    out["count"] = backs.GetCardBackCount();
    if (KeyValueStore* settings = world.TryGet<KeyValueStore>()) {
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
    return out;
}

}  // namespace delvyn
