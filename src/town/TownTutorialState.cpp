/*
 * Answers from the stored tutorial key, 0 when missing, and the current player's level; without a
 * player the level tests are false.
 */
#include "town/TownTutorialState.h"

#include "platform/World.h"
#include "profile/PlayerController.h"

namespace delvyn {

KeyValueStore& TownTutorialState::Settings() { return Instance<KeyValueStore>(); }

int TownTutorialState::FirstVisitKey() { return Settings().GetInt(FIRST_TIME_IN_TOWN_TUTORIAL, 0); }

bool TownTutorialState::PlayerIsLevelOne() {
    PlayerController& players = PlayerController::Instance();
    return players.HasCurrentPlayer() && players.GetCurrentPlayer()->Level == 1;
}

// Keys 0 and 1 both pass; 2, ENTERED_A_ZONE, ends the visit.
bool TownTutorialState::InFirstVisit() { return FirstVisitKey() <= 1 && PlayerIsLevelOne(); }

}  // namespace delvyn
