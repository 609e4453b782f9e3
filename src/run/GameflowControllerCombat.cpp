// The fight of a campaign run: rounds of one strike each way, in an order fixed at the start,
// with poison and bleed, until one side is down. Part of GameflowController.
#include "platform/EmptyHook.h"
#include "audio/SoundCues.h"
#include "common/GameMath.h"
#include "content/AssetStorage.h"
#include "content/EnemyCard.h"
#include "content/Poison.h"
#include "platform/Settings.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "profile/PlayerStatistics.h"
#include "run/EncounterCardController.h"
#include "run/GameflowController.h"
#include "run/InGameLootController.h"
#include "run/InGamePlayerController.h"
#include "run/RunEvents.h"
#include "shell/OnTopAnimationsController.h"
#include "ui/RequireNode.h"

namespace delvyn {

namespace {
// These are seconds as well, and they set the rhythm of a round: lunge, blow, poison, pause.
constexpr float ATTACK_LUNGE_WAIT = 0.35f;
constexpr float POISON_WAIT = 0.5f;
constexpr float ROUND_WAIT = 1.0f;
constexpr float BUFF_TICK_WAIT = 0.5f;
constexpr float SHOCKED_WAIT = 1.0f;
constexpr float VICTORY_WAIT = 0.4f;
constexpr float CHOICE_WAIT = 0.25f;

// A status of another kind yields 0 damage.
int PoisonDamageOf(const Status& status) {
    const auto* poison = dynamic_cast<const Poison*>(&status);
    return poison ? poison->PoisonDamage : 0;
}
}  // namespace

Sequence GameflowController::Combat() {
    state = RunState::Fighting;
    co_await StartCombat();
}

// Runs rounds until one side is down, then hands over to PlayerDied or Victory. A break marks the
// player's death in mid-round and skips the rest of that round, including the player's poison.
Sequence GameflowController::StartCombat() {
    EncounterCardController& enemyCard = *GetCurrentCard();
    PlayerController& players = PlayerController::Instance();
    // Starts from a blank record, so no flag or poison is left over from the previous fight.
    fight = FightState{};
    // Null when the record is not an EnemyCard, in which case Victory gives no experience.
    fight.enemy = std::dynamic_pointer_cast<const EnemyCard>(enemyCard.card);
    players.AddSeenEnemyByID(enemyCard.card->CardID);
    fight.noMisses = true;
    fight.enemyIsGolden = enemyCard.isGolden;
    // Asked once, so the order of blows holds for the whole fight.
    fight.playerFirst = player.PlayerGoesFirst();
    fightLog.Clear();

    while (true) {
        ++fight.round;
        // Both poisons are looked up before the counters tick down; a lookup afterwards could miss
        // one that had just run out.
        fight.enemyPoison = enemyCard.CheckForEnemyPoisonDamage();
        fight.playerPoison = player.CheckForPlayerPoisonDamage();
        enemyCard.TickDownPoison();
        player.TickDownPoison();

        // Enemy-first order: lunge, blow, then the enemy's own poison, all before the player
        // strikes.
        if (!fight.playerFirst) {
            enemyCard.PhysicalAttack();
            co_await Wait(ATTACK_LUNGE_WAIT);
            if (EnemyAttack(enemyCard)) {
                fight.isPlayerDead = true;
                break;
            }
            if (fight.enemyPoison) {
                co_await Wait(POISON_WAIT);
                DealPoisonToEnemy(enemyCard, *fight.enemyPoison);
            }
        }

        // Catches an enemy felled by poison or by its own shock. With the player first, those
        // happen at the end of a round, so the death is noticed here one round later, before
        // either side strikes again.
        fight.didEnemyDie = enemyCard.currentHealth <= 0;
        if (fight.didEnemyDie) {
            fight.isEnemyDead = true;
            enemyCard.DeathAnim();
        } else {
            enemyCard.CheckStatusAfterCombat();
            if (!fight.playerFirst) co_await Wait(ROUND_WAIT);

            const StrikeResult strike = PlayerAttack(enemyCard);
            if (strike.miss) fight.noMisses = false;
            // The player can fall on their own turn, because a shocked strike hurts the striker.
            if (player.currentHealth <= 0) {
                fight.isPlayerDead = true;
                break;
            }
            // The wait comes from the strike itself, so its effect can play before the enemy falls
            // or answers.
            co_await Wait(strike.waitTime);
            if (strike.didEnemyDie) {
                fight.isEnemyDead = true;
                enemyCard.DeathAnim();
                if (FirstTimeKey(FIRST_TIME_ENEMY)) {
                    if (PlayerIsLevelOne()) events.firstTime.Emit(FIRST_TIME_ENEMY, &RequireNode(dungeon, "expBar"));
                    // The namespace is spelled out because the class has an Instance of its own
                    // that would hide the template.
                    delvyn::Instance<KeyValueStore>().SetInt(FIRST_TIME_ENEMY, 1);
                }
            }

            // Player-first order: the enemy answers only if it survived the blow, and its poison
            // follows its own strike as in the other order.
            if (fight.playerFirst && !fight.isEnemyDead) {
                co_await Wait(ROUND_WAIT);
                enemyCard.PhysicalAttack();
                co_await Wait(ATTACK_LUNGE_WAIT);
                sounds.WeaponHit(WeaponType::Axe);
                if (EnemyAttack(enemyCard)) {
                    fight.isPlayerDead = true;
                    break;
                }
                if (fight.enemyPoison) {
                    co_await Wait(POISON_WAIT);
                    DealPoisonToEnemy(enemyCard, *fight.enemyPoison);
                }
            }
        }

        // Ticks even when the enemy is already down, so both sides can be marked dead in one
        // round.
        if (fight.playerPoison) {
            co_await Wait(POISON_WAIT);
            // Taking the difference logs the health really lost, which need not equal the poison's
            // damage.
            const int before = player.currentHealth;
            fight.isPlayerDead = player.DamagePlayer(PoisonDamageOf(*fight.playerPoison), fight.playerPoison->StatusType);
            fightLog.Add(FightLog::StatusTick(fight.playerPoison->StatusType, "you", before - player.currentHealth));
        }
        player.CheckStatusAfterCombat();
        fight.isCombatOver = fight.isPlayerDead || fight.isEnemyDead;
        if (fight.isCombatOver) break;
        co_await Wait(ROUND_WAIT);
        fight.enemyPoison = nullptr;
        fight.playerPoison = nullptr;
    }

    fight.enemyPoison = nullptr;
    fight.playerPoison = nullptr;
    fight.isCombatOver = true;
    // Buffs are counted down once per fight, whether it was won or lost.
    if (player.HasBuffs()) {
        co_await Wait(BUFF_TICK_WAIT);
        player.TickDownBuffs();
    }
    // A player who falls in the round that also killed the enemy has lost the fight.
    if (fight.isPlayerDead) {
        co_await PlayerDied();
    } else if (fight.isEnemyDead) {
        co_await Victory(enemyCard);
    }
}

// Does not report a death. The round loop finds it by checking the enemy's health.
void GameflowController::DealPoisonToEnemy(EncounterCardController& enemyCard, const Status& poison) {
    const int before = enemyCard.currentHealth;
    enemyCard.TakeDamage(PoisonDamageOf(poison), poison.StatusType, 0.0f, false);
    fightLog.Add(FightLog::StatusTick(poison.StatusType, enemyCard.card->CardName, before - enemyCard.currentHealth));
}

// Rewards the win, removes the card and moves on to the next choice or the completed deck.
Sequence GameflowController::Victory(EncounterCardController& enemyCard) {
    PlayerController& players = PlayerController::Instance();
    const int cardID = enemyCard.card->CardID;
    events.enemyDefeated.Emit(cardID, fight.noMisses);
    players.AddToStat(PlayerStatistics::ENEMIES_DEFEATED, 1);

    if (fight.enemyIsGolden) {
        // The total is read before this enemy is added, so zero means it is the first golden one.
        if (players.GetTotalGoldenEnemies() == 0) events.firstGoldenEnemy.Emit();
        players.AddDefeatedGoldenEnemyByID(cardID);
        const Player* owner = players.HasCurrentPlayer() ? players.GetCurrentPlayer() : nullptr;
        const bool owned = owner && owner->PurchasedCardBacks.Contains(ALL_GOLDEN_CARD_BACK);
        // This check comes after the enemy was added, so the one that completes the set counts.
        // The ownership test keeps the card back from being awarded twice.
        if (players.IsLastGolden() && !owned) {
            players.AddCardBackToPlayer(ALL_GOLDEN_CARD_BACK);
            events.allGoldenEnemies.Emit();
        }
    }

    // Popped before the card backs are updated, since that call works on the new top card.
    RemoveTopCard();
    co_await Wait(VICTORY_WAIT);
    UpdateCardBackAnimations();

    const float given = fight.enemy ? static_cast<float>(fight.enemy->ExperienceGiven) : 0.0f;
    // Added before WinState raises the multiplier, so the last enemy pays at this pass's rate.
    // With 10 experience at 1.25 and no boost the player gets 13.
    loot.AddExperience(CeilToInt(currentMultiplier * given * players.GetCurrentExpBoostMultiplier()));

    if (!remainingCards.empty()) {
        co_await EnableChoicesAfter(CHOICE_WAIT);
    } else {
        state = RunState::DeckComplete;
        co_await WinState();
    }
}

// Resolves one player turn as stunned, shocked or a normal strike, and returns how long to wait,
// whether the enemy died and whether it was a miss.
StrikeResult GameflowController::PlayerAttack(EncounterCardController& enemyCard) {
    int damage = player.PlayerAttack(enemyCard.currentArmor);
    const bool crit = player.IsCrit();
    // Rounds up, so a roll of 7 becomes 11.
    if (crit) damage = CeilToInt(CRIT_MULTIPLIER * static_cast<float>(damage));
    const bool stunned = player.WasPlayerStunned();
    // Zero means no shock; any other value is the damage the player takes instead of striking.
    // Being stunned takes precedence.
    const int selfHit = player.WasPlayerShocked();
    const WeaponType weapon = player.currentWeapon.WeaponType;

    StrikeResult result;
    float x = 0.0f;
    bool inflicted = false;
    const std::string& foe = enemyCard.card->CardName;
    // Kept so that the log can show the health really lost instead of the rolled damage.
    const int healthBefore = enemyCard.currentHealth;
    if (stunned) {
        sounds.Status(StatusType::Stun);
        x = animations.SpawnAnimationByType(weapon, StatusType::None);
        result.didEnemyDie = enemyCard.TakeDamage(0, StatusType::None, x - MARK_OFFSET, crit);
        fightLog.Add(FightLog::PlayerMiss(foe, true));
    } else if (selfHit == 0) {
        // The damage lands before a new status is applied, so that status has no part in this
        // blow.
        result.didEnemyDie = enemyCard.TakeDamage(damage, StatusType::None, -MARK_OFFSET, crit);
        StatusType applied = StatusType::None;
        // A blow of zero damage applies no status, plays no effect and leaves the wait at 0, or
        // 0.6 on a crit.
        if (damage > 0) {
            if (std::shared_ptr<const Status> status = player.PlayerApplyStatuses()) {
                const StatusType type = status->StatusType;
                applied = type;
                enemyCard.ApplyStatusesToEnemy(std::move(status));
                inflicted = true;
                sounds.Status(type);
                x = animations.SpawnAnimationByType(weapon, type);
                events.questProgress.Emit(QuestType::ElementalAttacks, 0);
            } else {
                sounds.WeaponHit(weapon);
                x = animations.SpawnAnimationByType(weapon, StatusType::None);
            }
        }
        fightLog.Add(damage > 0 ? FightLog::PlayerHit(foe, healthBefore - enemyCard.currentHealth, crit, applied)
                                : FightLog::PlayerMiss(foe, false));
    } else {
        sounds.Status(StatusType::Shock);
        const int before = player.currentHealth;
        player.DamagePlayer(selfHit, StatusType::Shock);
        fightLog.Add(FightLog::PlayerShocked(before - player.currentHealth));
        result.didEnemyDie = false;
        // No weapon effect supplies a duration here, so a fixed second is used; with a crit roll
        // the wait becomes 1.6.
        x = SHOCKED_WAIT;
    }
    result.waitTime = crit ? x + CRIT_EXTRA_WAIT : x;
    // Depends on the rolled damage alone, so a stunned or shocked turn clears noMisses only if the
    // roll was 0.
    result.miss = damage == 0;

    player.TickDownAfterDamageDealStatus();
    // When this strike applied a status the countdown is skipped, so the new status does not lose
    // a turn to the blow that brought it.
    if (!inflicted) enemyCard.TickDownAfterTakeDamageStatus();
    player.CheckStatusAfterAttack();
    enemyCard.CheckStatusAfterDefend();
    return result;
}

// Resolves one enemy turn, in the order stunned, shocked, blocked, hit. The result says whether
// the player died; an enemy killed by its own shock is left to the caller's health check.
bool GameflowController::EnemyAttack(EncounterCardController& enemyCard) {
    // All four questions are asked before the outcome is chosen, so each turn makes the same calls
    // whichever branch follows.
    const int amount = enemyCard.DealDamage();
    const bool stunned = enemyCard.WasEnemyStunned();
    const int selfHit = enemyCard.WasEnemyShocked();
    std::shared_ptr<const Status> rolled = enemyCard.DamageStatus();

    bool dead = false;
    bool landed = false;
    const std::string& foe = enemyCard.card->CardName;
    if (stunned) {
        dead = player.DamagePlayer(0, StatusType::Stun);
        fightLog.Add(FightLog::EnemyStunned(foe));
    } else if (selfHit > 0) {
        const int before = enemyCard.currentHealth;
        // The result is dropped because this method reports on the player only.
        enemyCard.TakeDamage(selfHit, StatusType::Shock, 0.0f, false);
        sounds.WeaponHit(WeaponType::Axe);
        fightLog.Add(FightLog::EnemyShocked(foe, before - enemyCard.currentHealth));
    } else if (player.BlockedDamage()) {
        player.BlockDamage();
        fightLog.Add(FightLog::EnemyBlocked(foe));
    } else {
        // Records that the blow reached the player, so the shared countdown below does not run a
        // second time.
        landed = true;
        const int before = player.currentHealth;
        dead = player.DamagePlayer(amount, StatusType::None);
        fightLog.Add(
            FightLog::EnemyHit(foe, before - player.currentHealth, rolled ? rolled->StatusType : StatusType::None));
        // The status follows the damage, and a rolled one replaces the plain hit sound and the
        // countdown.
        if (rolled) {
            const StatusType type = rolled->StatusType;
            player.ApplyStatusToPlayer(rolled);
            animations.SpawnAnimationByType(player.currentWeapon.WeaponType, type);
            sounds.Status(type);
        } else {
            sounds.WeaponHit(WeaponType::Axe);
            player.TickDownAfterTakeDamageStatus();
        }
    }
    // Covers the stunned, shocked and blocked turns. Together with the call in the hit branch, the
    // player's statuses count down once in a turn without a rolled status, and not at all in a
    // turn with one.
    if (!landed && !rolled) player.TickDownAfterTakeDamageStatus();
    enemyCard.TickDownAfterDamageDealStatus();
    player.CheckStatusAfterDefend();
    enemyCard.CheckStatusAfterAttack();
    return dead;
}

}  // namespace delvyn
