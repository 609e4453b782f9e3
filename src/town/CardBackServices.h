#pragma once
// Connects the town to the card-back collection: the card-back building counts the collection's
// backs, the anniversary gift adds its back through the player service, and the console's state
// reports the collection as the player has it ("cardBacks": every back with owned and worn, the
// worn id, the building's marker). Called once from the town's services.
#include "platform/JsonFwd.h"

namespace delvyn {

class CardBackUtility;
class PlayerController;
class World;

void AddCardBackServices(World& world);
nlohmann::json CardBackState(const CardBackUtility& backs, const PlayerController& players, World& world);

}  // namespace delvyn
