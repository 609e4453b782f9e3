/*
 * Builds the profile that a simulated run starts from. CampaignZones flattens the dungeons into
 * one ordered list, and PlayerFor uses a zone's place in that list to decide which gear could have
 * been found before it. Values are laid down in layers: starting gear, then typical gear, then
 * whatever the options name, so a later layer wins.
 */
#include "SimLoadout.h"

#include <algorithm>

#include "content/TreasureCard.h"

namespace delvyn::sim {

// Both arguments are kept as references and must outlive this object.
SimLoadout::SimLoadout(const AssetStorage& assets, const SimOptions& simOptions)
    : catalogue(assets), options(simOptions) {}

std::vector<CampaignZone> SimLoadout::CampaignZones() const {
    std::vector<CampaignZone> zones;
    int dungeonIndex = 0;
    for (const auto& dungeon : catalogue.GetDungeons()) {
        // Counted before the zones are read, so the first dungeon is 1, and a dungeon whose zones
        // are all skipped still uses up a number.
        ++dungeonIndex;
        for (const Zone& zone : dungeon->Zones) {
            auto record = catalogue.GetZoneByID(zone.ZoneID);
            if (!record) continue;
            // The order is the list's size before the push, so a skipped zone leaves no gap.
            zones.push_back({record, dungeonIndex, static_cast<int>(zones.size())});
        }
    }
    return zones;
}

// Dungeons 1 to 4 give 0, 1, 2 and 3; dungeon 5 stays at 3.
int SimLoadout::TypicalUpgrade(int dungeonIndex) { return std::clamp(dungeonIndex - 1, 0, 3); }

int SimLoadout::BestDroppable(LootType type, int order, const std::vector<CampaignZone>& campaign) const {
    int best = 0;
    for (const CampaignZone& earlier : campaign) {
        // The zone's own chests do not count, so the first zone finds nothing and gets 0.
        if (earlier.order >= order) continue;
        auto deck = catalogue.GetDeckByID(earlier.zone->DeckID);
        if (!deck) continue;
        for (int cardID : deck->CardsList) {
            // The cast gives null for cards that are not chests.
            auto chest = std::dynamic_pointer_cast<const TreasureCard>(catalogue.GetCardByID(cardID));
            if (!chest || chest->EquipmentChance <= 0.0f) continue;
            auto group = catalogue.GetLootGroupByID(chest->LootGroupID);
            if (!group) continue;
            for (const LootGroupItem& item : group->LootGroupItems) {
                auto loot = catalogue.GetLootByID(item.LootID);
                if (loot && item.Weight > 0.0f && loot->LootType == type) best = std::max(best, loot->LootID);
            }
        }
    }
    return best;
}

Player SimLoadout::PlayerFor(const CampaignZone& zone, const std::vector<CampaignZone>& campaign) const {
    Player player;
    player.PlayerID = 1;
    player.PlayerName = "Simulated Delver";
    player.Level = options.level;
    player.WeaponID = Player::STARTING_WEAPON_ID;
    player.ArmorID = Player::STARTING_ARMOR_ID;
    if (options.typical) {
        // A result of 0 is false here and leaves the starting weapon in place.
        if (int weapon = BestDroppable(LootType::Weapon, zone.order, campaign)) player.WeaponID = weapon;
        if (int armor = BestDroppable(LootType::Armor, zone.order, campaign)) player.ArmorID = armor;
        player.DamageBoost = TypicalUpgrade(zone.dungeonIndex);
        player.HealthBoost = TypicalUpgrade(zone.dungeonIndex);
    }
    // These are optionals, so a given boost of 0 still overrides the typical one.
    if (options.weaponID) player.WeaponID = *options.weaponID;
    if (options.armorID) player.ArmorID = *options.armorID;
    if (options.damageBoost) player.DamageBoost = *options.damageBoost;
    if (options.healthBoost) player.HealthBoost = *options.healthBoost;
    player.TrinketID = options.trinketID;
    player.CoinBoost = options.coinBoost;
    player.ExperienceBoost = options.expBoost;
    player.PotionCounts = PlayerPotionCount{};
    // Only the zone played and the one it opens: every save writes the whole record, and a small
    // record keeps the simulator fast without changing anything a run does.
    player.PlayerZones.push_back(PlayerZone{zone.zone->ZoneID, zone.zone->ZoneID, ZoneStatus::Unlocked});
    // A zone that names itself as next opens nothing; without this test it would be listed twice,
    // once as locked.
    if (zone.zone->NextZoneID != zone.zone->ZoneID) {
        player.PlayerZones.push_back(PlayerZone{zone.zone->NextZoneID, zone.zone->NextZoneID, ZoneStatus::Locked});
    }
    player.PlayerQuest = PlayerQuest{};
    player.UnlockedTrinkets = "[" + std::to_string(options.trinketID) + "]";
    player.PurchasedCardBacks = "[0,1]";
    player.SeenEquipment = "[]";
    player.EnemiesList = "[]";
    player.ClaimedGiftsList = "[]";
    player.FillInMissingKeys();
    return player;
}

}  // namespace delvyn::sim
