/*
 * Plays endless attempts by running the sandbox until the game needs a decision, then answering
 * through its controls. Play owns the loop: each wait ends on a return to town, a trap target not
 * yet judged, an open shop list or the choice between daring and fleeing. While it waits, Watch
 * compares the game with what Tracking remembers and books the differences into the result, until
 * a death freezes it. UsePlayer comes before Play when a given profile is to be used.
 */
#include "app/EndlessBot.h"

#include <algorithm>

#include "endless/EndlessCardController.h"
#include "endless/EndlessCardTrapController.h"
#include "endless/EndlessCombatPhase.h"
#include "endless/EndlessContent.h"
#include "endless/EndlessGameflowController.h"
#include "endless/EndlessPlayerController.h"
#include "endless/EndlessShopController.h"
#include "endless/EndlessShopPhase.h"
#include "endless/Runebook.h"
#include "platform/Random.h"
#include "platform/Settings.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "shell/PotionConfirmMenuController.h"

namespace delvyn {

namespace {
using Phases = EndlessGameflowController::CombatPhaseStates;
using ShopStates = EndlessGameflowController::PlayerShopStates;
// Pause after each step in the shop, so the game runs on before the bot reads the view, the dialog
// or the coins.
constexpr double SETTLE_SECONDS = 0.05;
}  // namespace

// What the bot has seen of the attempt so far, frame by frame.
struct EndlessBot::Tracking {
    // -1 matches no lap or phase, so the first phase Watch sees counts as newly entered.
    int lap = -1;
    int phaseIndex = -1;
    int deckIndex = 0;
    int coins = 0;
    bool dead = false;
};

EndlessBot::EndlessBot(EndlessSandbox& endless, EndlessBotPolicy botPolicy, std::unique_ptr<Random> skillRolls)
    : sandbox(endless), policy(botPolicy), rolls(std::move(skillRolls)) {}

void EndlessBot::UsePlayer(const Player& player) {
    sandbox.Base().MakeCurrent();
    PlayerController& players = sandbox.Players();
    players.SetupPlayer(player, true);
    if (players.GetStatByName(PlayerStatistics::ENDLESS_ATTEMPTS) == 0)
        players.SetStat(PlayerStatistics::ENDLESS_ATTEMPTS, 1);
}

EndlessResult EndlessBot::Play() {
    sandbox.Base().MakeCurrent();
    EndlessGameflowController& attempt = sandbox.Attempt();
    PlayerController& players = sandbox.Players();
    EndlessResult result;
    const Player* profile = players.PeekPlayer();
    const int ticketsBefore = profile ? profile->Tickets : 0;
    // TownReturns is compared with its value from before the attempt, so earlier attempts in the
    // same sandbox do not end this one at once.
    const int returnsBefore = attempt.TownReturns();
    const double start = sandbox.GameTime();
    // A refused setup returns the untouched result, whose outcome is Stuck.
    if (!attempt.Setup()) return result;
    attempt.StartDungeon();

    Tracking seen;
    bool ended = false;
    while (!ended) {
        const bool moved = sandbox.RunUntil(
            [&] {
                Watch(seen, result);
                // Between two trap games the attempt always leaves the trap's game for a frame.
                if (!attempt.CurrentTrap()) judged.clear();
                return attempt.TownReturns() != returnsBefore || TargetWaiting() || ShopWaiting() ||
                       attempt.PhaseState() == Phases::WaitingForPlayerInput;
            },
            WAIT_LIMIT);
        if (!moved) break;  // stuck: reported as such
        if (attempt.TownReturns() != returnsBefore) {
            ended = true;
        } else if (TargetWaiting()) {
            TapTargets(result);
        } else if (ShopWaiting()) {
            Shop(seen, result);
        } else {
            if (policy.useRunes) ActivateRunes(result);
            if (Healthy()) attempt.TapDare();
            else attempt.TapFlee();
        }
    }
    // Watch adds a phase's cards only when the next phase begins, so the last phase is added here:
    // 6 cards of a finished phase came through Watch, 4 of the phase the attempt ended in come
    // from this line.
    result.cardsCleared += seen.deckIndex;
    // A wait that timed out keeps Stuck, unless Watch had already recorded a death.
    if (ended && !seen.dead) result.outcome = EndlessOutcome::Fled;
    profile = players.PeekPlayer();
    result.tickets = (profile ? profile->Tickets : 0) - ticketsBefore;
    result.highScore = profile ? profile->EndlessHighScore : 0;
    result.gameSeconds = sandbox.GameTime() - start;
    return result;
}

// Follows the attempt: the phase it is in, the cards cleared, the blue coins and the score while
// the player lives (death takes both), and what ended it.
void EndlessBot::Watch(Tracking& seen, EndlessResult& result) const {
    const EndlessGameflowController& attempt = sandbox.Attempt();
    const EndlessPlayerController& hero = sandbox.Hero();
    // Nothing is updated after a death, which keeps the score and coins from the last look before
    // it.
    if (seen.dead || !attempt.CurrentPhase()) return;
    const int lap = attempt.GetCurrentRun();
    const int phaseIndex = attempt.CurrentPhaseIndex();
    if (lap != seen.lap || phaseIndex != seen.phaseIndex) {
        result.cardsCleared += seen.deckIndex;
        seen.lap = lap;
        seen.phaseIndex = phaseIndex;
        ++result.phasesReached;
        if (dynamic_cast<const EndlessShopPhase*>(attempt.CurrentPhase())) ++result.shopsReached;
        result.lap = lap;
        result.phase = phaseIndex;
    }
    if (dynamic_cast<const EndlessCombatPhase*>(attempt.CurrentPhase())) seen.deckIndex = attempt.CurrentDeckIndex();
    else seen.deckIndex = 0;
    if (hero.IsDead()) {
        seen.dead = true;
        const EndlessCardController* card = attempt.CurrentCard();
        result.outcome = card && card->Type() == EndlessCardType::Trap ? EndlessOutcome::DiedToTrap
                                                                       : EndlessOutcome::DiedToEnemy;
        return;
    }
    // Coins are booked by difference: 30 to 45 adds 15 collected, 45 to 20 adds 25 spent. A gain
    // and a purchase between two looks would show only as their net.
    if (hero.currentCoins > seen.coins) result.blueCoins += hero.currentCoins - seen.coins;
    else result.blueCoinsSpent += seen.coins - hero.currentCoins;
    seen.coins = hero.currentCoins;
    result.score = hero.currentScore;
}

bool EndlessBot::Healthy() const {
    const EndlessPlayerController& hero = sandbox.Hero();
    // Multiplied out to avoid integer division. With a threshold of 40 and a maximum of 50, 21
    // health gives 2100 > 2000 and dares; 20 gives 2000 and flees.
    return hero.currentHealth * 100 > policy.healthThreshold * hero.maxHealth;
}

// ---------------------------------------------------------------- traps

bool EndlessBot::TargetWaiting() const {
    const EndlessCardTrapController* trap = sandbox.Attempt().CurrentTrap();
    if (!trap) return false;
    for (const auto& target : trap->LiveTargets()) {
        // A judged target no longer counts as waiting, even while it is still up; otherwise the
        // loop in Play would keep waking for a target it has already let go.
        if (!judged.count(target.index)) return true;
    }
    return false;
}

// Each target that has come up is tapped at once or let shrink away, by the skill's roll.
void EndlessBot::TapTargets(EndlessResult& result) {
    EndlessCardTrapController& trap = *sandbox.Attempt().CurrentTrap();
    for (const auto& target : trap.LiveTargets()) {
        if (!judged.insert(target.index).second) continue;
        ++result.trapTargets;
        // The generator is read only for a skill strictly between 0 and 1. At 0.7 a roll of 0.65
        // taps the target and a roll of 0.7 lets it go.
        const bool inTime = policy.skill >= 1.0 || (policy.skill > 0.0 && rolls->Value() < policy.skill);
        if (inTime && trap.TapTarget(target.index)) ++result.trapTargetsTapped;
    }
}

// ---------------------------------------------------------------- runes

void EndlessBot::ActivateRunes(EndlessResult& result) {
    Runebook& runebook = sandbox.GetRunebook();
    // Types are collected first, so no rune is activated while the equipped ones are being walked.
    std::vector<RuneType> ready;
    for (const PlayerRune& owned : runebook.EquippedRunes()) {
        if (owned.CurrentState == PlayerRuneState::Ready && owned.CurrentRune)
            ready.push_back(owned.CurrentRune->runeType);
    }
    for (RuneType type : ready) {
        if (runebook.ActivatePlayerRune(type)) ++result.runesActivated;
    }
}

// ---------------------------------------------------------------- shops

bool EndlessBot::ShopWaiting() const {
    return sandbox.Attempt().ShopState() == ShopStates::Shopping &&
           sandbox.Shop().CurrentView() == EndlessShopController::View::List;
}

void EndlessBot::Shop(Tracking& seen, EndlessResult& result) {
    EndlessShopController& shop = sandbox.Shop();
    // Without the shop policy nothing is bought and the visit goes straight to leaving. A failed
    // purchase ends the buying, since the same offer could be chosen again.
    for (int bought = 0; policy.shop && bought < PURCHASES_PER_VISIT; ++bought) {
        const int index = ChooseOffer(shop);
        if (index < 0 || !BuyOffer(shop, index)) break;
        ++result.purchases;
        // Settle does not call Watch, so the coins just spent are booked here.
        Watch(seen, result);
    }
    // Back on the list leaves the checkpoint.
    if (shop.CurrentView() == EndlessShopController::View::Detail) shop.Back();
    shop.Back();
}

// A weapon that hits harder than the worn one, the hardest affordable; else an armour that holds
// more, the strongest affordable; else the first affordable rune on the list (upgrades of owned
// kinds come first there, each group cheapest first).
int EndlessBot::ChooseOffer(const EndlessShopController& shop) const {
    const EndlessPlayerController& hero = sandbox.Hero();
    const EndlessLap& lap = shop.Lap();
    const int coins = hero.CurrentCoins();
    const std::vector<EndlessShopOffer>& offers = shop.ListedOffers();
    int weapon = -1;
    int armor = -1;
    int rune = -1;
    // Starting from the worn gear with a strict comparison passes over equals. With 10 damage worn
    // and 50 coins, a 15-damage weapon for 80 is skipped and a 12-damage one for 30 is chosen.
    int bestDamage = hero.CurrentDamage();
    int bestHealth = hero.CurrentArmor().GetHealth(lap);
    for (int i = 0; i < static_cast<int>(offers.size()); ++i) {
        const EndlessShopOffer& offer = offers[static_cast<size_t>(i)];
        if (offer.loot->GetCost(lap) > coins) continue;
        if (const EndlessGear* gear = offer.Gear()) {
            if (gear->IsWeapon() && gear->GetDamage(lap) > bestDamage) {
                bestDamage = gear->GetDamage(lap);
                weapon = i;
            } else if (!gear->IsWeapon() && gear->GetHealth(lap) > bestHealth) {
                bestHealth = gear->GetHealth(lap);
                armor = i;
            }
        } else if (rune < 0 && offer.GetRune()) {
            rune = i;
        }
    }
    return weapon >= 0 ? weapon : armor >= 0 ? armor : rune;
}

// As a player buys: the offer's page, its buy (or upgrade) button, yes in the dialog; then back to
// the list. False when the shop would not sell it.
bool EndlessBot::BuyOffer(EndlessShopController& shop, int index) {
    PotionConfirmMenuController& confirm = sandbox.GetWorld().Get<PotionConfirmMenuController>();
    const int coinsBefore = shop.Coins();
    if (!shop.OpenOffer(static_cast<size_t>(index))) return false;
    Settle(SETTLE_SECONDS);
    bool bought = false;
    if (shop.Buy()) {
        Settle(SETTLE_SECONDS);
        if (confirm.IsOpen() && confirm.CurrentType() == ConfirmType::Confirm) {
            confirm.ConfirmButton();
            Settle(SETTLE_SECONDS);
            // The fall in coins is the proof of a sale; pressing the button alone does not count.
            bought = shop.Coins() < coinsBefore;
        }
        // Closes a dialog that is still open, such as one of another type than Confirm, before
        // going back to the list.
        if (confirm.IsOpen()) confirm.ExitButton();
    }
    Settle(SETTLE_SECONDS);
    if (shop.CurrentView() == EndlessShopController::View::Detail) shop.Back();
    Settle(SETTLE_SECONDS);
    return bought;
}

void EndlessBot::Settle(double seconds) { sandbox.Base().RunFor(seconds); }

}  // namespace delvyn
