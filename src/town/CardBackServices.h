#pragma once
// Connects the town to the card-back collection: the card-back shop on the slide-out panel, the
// card-back building's count of the collection, the anniversary gift's back through the player
// service, and the console's "cardBacks" state (every back with owned and worn, the worn id, the
// building's marker, and the open shop's page, listed backs, selected card, prices and buttons).
// Called once from the town's services.
#include "platform/JsonFwd.h"

namespace delvyn {

class CardBackUtility;
class PlayerController;
class SoundCues;
class World;
struct TownEvents;

void AddCardBackServices(World& world, TownEvents& events, SoundCues& sounds);
nlohmann::json CardBackState(const CardBackUtility& backs, const PlayerController& players, World& world);

}  // namespace delvyn
