/*
 * Shows the current player's gems and tickets on the card shop's top bar. The set-up writes both
 * figures at once, while the two updates count from the displayed figure to the new one. All three
 * read the player afresh and leave the numbers as they are when there is none.
 */
#include "shell/CardShopTopBarController.h"

#include "platform/World.h"
#include "profile/PlayerController.h"
#include "ui/RequireNode.h"

namespace delvyn {

namespace {
// Null when the world, the player service or the current player is missing, so callers need only
// one check.
const Player* CurrentPlayer() {
    World* world = World::Current();
    PlayerController* players = world ? world->TryGet<PlayerController>() : nullptr;
    return players ? players->GetCurrentPlayer() : nullptr;
}
}  // namespace

CardShopTopBarController::CardShopTopBarController(Node& numbers)
    : gems(RequireText(numbers, "gemsText")), tickets(RequireText(numbers, "ticketsText")) {}

CardShopTopBarController& CardShopTopBarController::Instance() { return delvyn::Instance<CardShopTopBarController>(); }

void CardShopTopBarController::SetupValues() {
    const Player* player = CurrentPlayer();
    if (!player) return;
    gems.Show(player->Gems);
    tickets.Show(player->Tickets);
}

void CardShopTopBarController::UpdateShopGems() {
    if (const Player* player = CurrentPlayer()) gems.CountTo(player->Gems);
}

void CardShopTopBarController::UpdateShopTickets() {
    if (const Player* player = CurrentPlayer()) tickets.CountTo(player->Tickets);
}

}  // namespace delvyn
