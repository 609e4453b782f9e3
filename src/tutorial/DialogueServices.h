#pragma once
// Builds the town's speakers into a World: DialogueController, the ShopkeeperBalloons that listen
// to the town's shopkeeper moments (and to the card-back building), the help popup opened from the
// settings popup, and the console's "dialogue" state (every balloon on show or about to open: its
// anchor's path, its words, the seconds until it closes). The world must already hold the town.
namespace delvyn {

class World;

void AddDialogueServices(World& world);

}  // namespace delvyn
