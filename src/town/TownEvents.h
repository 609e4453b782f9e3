#pragma once
// What the town tells whoever listens: the moments its tutorials start from (the first visit with
// the portal's highlights, the first time back with the signs and bars to point at, the first
// dungeon selection with its highlights) and each tutorial step done. The town emits and never
// waits for an answer; the tutorial connects when it is built, tests connect recorders. Built with
// the town's services and handed to its controllers; a World service.
#include <string_view>
#include <vector>

#include "content/LootType.h"
#include "platform/Signal.h"

namespace delvyn {

class Node;

struct TownEvents {
    Signal<Node&, Node&, Node&> firstVisit;  // the portal's canvas, its sparkles and its lines
    Signal<const std::vector<Node*>&, const std::vector<Node*>&> firstTimeBack;  // town objects, bar objects
    Signal<const std::vector<Node*>&> firstDungeonSelect;                        // the highlights
    Signal<> tutorialStepDone;
    // A shopkeeper's moment for a speech balloon: the shop ("potion", "potionTravel", "smith",
    // "trainer", "cart", "trinket", "trinketSecond", ...), the moment ("greeting", "select",
    // "purchase", "afterUpgrade", "afterUpgradeGems", "bagSelected", "reveal", "gearMenu"...) and the
    // balloon's anchor. Balloons and their lines connect when they are built.
    Signal<std::string_view, std::string_view, Node&> shopkeeperCue;
    // The blacksmith sold upgrade levels for the worn gear of a loot type (weapon, armour).
    Signal<LootType, int> gearUpgraded;
};

}  // namespace delvyn
