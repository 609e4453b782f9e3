/*
 * Answers two state queries with JSON read from the live menus. Register ties both builders to the
 * console; a builder then looks its controller up in the world at the time of the query and
 * returns an empty object when it is not there. Past that point the content depends on the page on
 * show, so a reader has to check "page" or "display" before relying on the rest.
 */
#include "town/SmithAutomation.h"

#include "platform/AutomationConsole.h"
#include "platform/World.h"
#include "town/ArmoryDisplayController.h"
#include "town/ArmoryPageController.h"
#include "town/ArmorySectionController.h"
#include "town/ArmorySelectMenuController.h"
#include "town/ArmoryTileController.h"
#include "town/GearUpgradeAreaController.h"
#include "town/GearUpgradeMenuController.h"
#include "town/InnController.h"

namespace delvyn {

namespace {
using nlohmann::json;

const char* SlotName(LootType lootType) { return lootType == LootType::Weapon ? "Weapon" : "Armor"; }
}  // namespace

void SmithAutomation::Register(AutomationConsole& console, World& world) {
    // The world is captured by reference, so it has to outlive any query the console makes.
    console.AddStateProvider("blacksmith", [&world] { return BlacksmithState(world); });
    console.AddStateProvider("armory", [&world] { return ArmoryState(world); });
}

json SmithAutomation::BlacksmithState(World& world) {
    GearUpgradeMenuController* menu = world.TryGet<GearUpgradeMenuController>();
    if (!menu) return json::object();
    json out = {{"open", menu->Root().ActiveInHierarchy()}, {"page", menu->OnUpgradePage() ? "upgrade" : "select"}};
    // The select page reports no more than "open" and "page"; the upgrade area is read just while
    // its page is up.
    if (!menu->OnUpgradePage()) return out;
    const GearUpgradeAreaController& area = menu->Area();
    out["slot"] = SlotName(area.GetLootType());
    out["startingBoost"] = area.StartingBoost();
    out["currentBoost"] = area.CurrentBoost();
    out["cost"] = area.CurrentCost();
    out["costText"] = area.CostText();
    out["currency"] = area.PaysWithGems() ? "gems" : "coins";
    // Judged by the price text, not by the level: it is true when the area shows MAX_TEXT in place
    // of a cost.
    out["max"] = area.CostText() == GearUpgradeAreaController::MAX_TEXT;
    out["plus"] = area.PlusEnabled();
    out["minus"] = area.MinusEnabled();
    out["buy"] = area.BuyEnabled();
    out["upgradeTag"] = area.TagShown();
    out["card"] = {{"name", area.Card().NameText()}, {"boost", area.Card().BoostText()}};
    return out;
}

json SmithAutomation::ArmoryState(World& world) {
    InnController* inn = world.TryGet<InnController>();
    if (!inn) return json::object();
    const ArmoryPageController& armory = inn->Armory();
    json sections = json::array();
    for (const auto& section : armory.List().Sections()) {
        json tiles = json::array();
        for (const auto& tile : section->Tiles()) tiles.push_back({{"lootID", tile->LootID()}, {"seen", tile->IsSeen()}});
        sections.push_back({{"dungeonID", section->DungeonID()},
                            {"shown", section->IsShown()},
                            {"locked", section->IsLocked()},
                            {"tiles", std::move(tiles)}});
    }
    json out = {{"open", armory.Root().ActiveInHierarchy()}, {"sections", std::move(sections)}};
    if (armory.OnDisplay()) {
        const ArmoryDisplayController& display = armory.Display();
        out["display"] = {{"lootID", display.LootID()},
                          {"value", display.ValueText()},
                          {"status", display.StatusText()},
                          {"worn", display.IsWorn()},
                          {"equip", display.EquipOffered()}};
    } else {
        // An explicit null keeps the key present whenever the inn exists, so "no gear on show" can
        // be told from "no inn".
        out["display"] = nullptr;
    }
    return out;
}

}  // namespace delvyn
