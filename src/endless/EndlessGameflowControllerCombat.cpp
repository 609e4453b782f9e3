// The fight of an endless card: the runes prepared at its start, exchanges of one blow each way
// (the enemy first unless Nimble says otherwise) with poison and bleed, until one side is down,
// and the runes spent at its end. Part of EndlessGameflowController.
#include <cmath>

#include "audio/SoundCues.h"
#include "endless/EndlessGameflowController.h"
#include "endless/EndlessPlayerController.h"
#include "endless/GlassCannonRune.h"
#include "endless/InvisibilityRune.h"
#include "endless/MarkOfLifeRune.h"
#include "endless/MirrorRune.h"
#include "endless/NimbleRune.h"
#include "endless/Runebook.h"
#include "endless/SpikesRune.h"
#include "endless/WeakSpotRune.h"
#include "platform/Random.h"

namespace delvyn {

namespace {
constexpr float REGEN_WAIT = 0.6f;
constexpr float FLIP_WAIT = 0.7f;
constexpr float SPIKES_WAIT = 0.65f;
constexpr float POISON_WAIT = 0.6f;
constexpr float CRIT_WAIT = 0.4f;
constexpr float BLOW_WAIT = 0.7f;
constexpr float EXCHANGE_WAIT = 0.6f;
constexpr float LUNGE_WAIT = 0.35f;
constexpr float MARK_WAIT = 0.3f;
constexpr float VICTORY_WAIT = 0.4f;

// Rounds toward positive infinity, so a positive fraction becomes a full point (2.1 gives 3) while
// a negative one shrinks toward zero (-2.5 gives -2).
int Ceil(double value) { return static_cast<int>(std::ceil(value)); }
}  // namespace

int EndlessGameflowController::Roll() { return cardParts.random.Range(0, 100); }

bool EndlessGameflowController::RuneActive(RuneType type) const {
    return runebook.GetActivePlayerRuneByType(type) != nullptr;
}

// Must run once per enemy, since each call adds the card's score for the current lap. Setting
// EnemyDeath is also what stops the exchange loop in Fight.
void EndlessGameflowController::EnemyDies(EndlessCardController& card) {
    card.DeathAnim();
    currentCombatState = CombatState::EnemyDeath;
    player.AddScore(card.endlessCard->GetScoreValue(lap));
    UpdateGlow();
}

// Runs a whole fight against one card. The helper sequences report back only through
// currentCombatState, which Fight reads after each step to decide who strikes next, when the loop
// ends and which ending follows.
Sequence EndlessGameflowController::Fight(EndlessCardController& card) {
    if (RegenCheck()) co_await Wait(REGEN_WAIT);
    currentCombatState = CombatState::Flip;
    card.FlipCard();
    co_await Wait(FLIP_WAIT);

    currentCombatState = CombatState::EnemyAttack;
    if (const auto* spikes = ActiveRune<SpikesRune>(RuneType::Spikes)) {
        DamageResult thorns;
        thorns.damage = spikes->damagePerEnemy;
        thorns.didCrit = false;
        card.DealDamageToEnemy(thorns);
        sounds.WeaponHit(WeaponType::Sword);
        runebook.TickDownDurationByRuneType(RuneType::Spikes);
        co_await Wait(SPIKES_WAIT);
        if (card.IsEnemyDead()) EnemyDies(card);
    }

    // What the fight prepares at its start holds to its end, whatever the runes do meanwhile.
    bool playerFirst = false;
    float damageFactor = 1.0f;
    float takenFactor = 1.0f;
    bool glassCannon = false;
    int extraCrit = 0;
    bool marked = false;
    int markHeal = 0;
    // An enemy already felled by the spikes skips all of this: no rune below is rolled for or
    // spent, the loop is never entered, and the fight goes straight to its EnemyDeath ending.
    if (!card.IsEnemyDead()) {
        if (const auto* nimble = ActiveRune<NimbleRune>(RuneType::Nimble)) {
            playerFirst = nimble->attackFirstChance > static_cast<float>(Roll());
            runebook.TickDownDurationByRuneType(RuneType::Nimble);
        }
        if (const auto* glass = ActiveRune<GlassCannonRune>(RuneType::GlassCannon)) {
            damageFactor += glass->damageMultiplier;
            takenFactor += glass->healthReduction;
            glassCannon = true;
        }
        // The loop relies on this: each exchange starts in PlayerAttack when playerFirst is set
        // and in EnemyAttack otherwise. Both orders return to their starting state after a full
        // exchange.
        currentCombatState = playerFirst ? CombatState::PlayerAttack : CombatState::EnemyAttack;
        if (const auto* weakSpot = ActiveRune<WeakSpotRune>(RuneType::WeakSpot)) {
            extraCrit = Ceil(weakSpot->extraCritChance);
            runebook.TickDownDurationByRuneType(RuneType::WeakSpot);
        }
        if (const auto* mark = ActiveRune<MarkOfLifeRune>(RuneType::MarkOfLife)) {
            marked = true;
            // The heal is fixed here from the enemy's maximum health, so damage dealt later does
            // not lower it: 0.1 of 45 is 4.5, healed as 5.
            markHeal = Ceil(static_cast<double>(mark->maxHealthPercent) * card.GetEnemyMaxHealth());
        }
    }

    auto exchanging = [this] {
        return currentCombatState == CombatState::EnemyAttack || currentCombatState == CombatState::PlayerAttack;
    };
    while (exchanging()) {
        // One roll per exchange, made before either blow. Without Weak Spot, extraCrit is 0 and
        // only rolls below 2 crit.
        const bool crit = Roll() < extraCrit + BASE_CRIT_CHANCE;
        if (playerFirst) {
            co_await PlayerStrikes(card, crit, damageFactor);
            co_await PlayerPoison();
            if (crit) co_await Wait(CRIT_WAIT);
            AfterPlayerStrike(card);
            co_await Wait(BLOW_WAIT);
        }
        // The state is tested again because the player's blow or poison may just have ended the
        // fight; a felled enemy does not strike back.
        if (currentCombatState == CombatState::EnemyAttack) co_await EnemyStrikes(card, takenFactor);
        if (!playerFirst && currentCombatState == CombatState::PlayerAttack) {
            co_await PlayerStrikes(card, crit, damageFactor);
            co_await PlayerPoison();
            if (crit) co_await Wait(CRIT_WAIT);
            AfterPlayerStrike(card);
        }
        if (exchanging()) co_await Wait(EXCHANGE_WAIT);
    }

    if (extraCrit > 0) runebook.TickDownDurationByRuneType(RuneType::WeakSpot);
    if (glassCannon) runebook.TickDownDurationByRuneType(RuneType::GlassCannon);
    // The heal comes before the ending is chosen, so it can overturn a defeat. If the player's
    // poison and the enemy's last wound fall in the same turn, the state is PlayerDeath; when the
    // heal revives the player, EnemyDies runs for the first time and the fight counts as won.
    if (card.IsEnemyDead() && marked) {
        player.HealPlayer(markHeal);
        runebook.TickDownDurationByRuneType(RuneType::MarkOfLife);
        co_await Wait(MARK_WAIT);
        if (player.IsDead()) currentCombatState = CombatState::PlayerDeath;
        else if (currentCombatState == CombatState::PlayerDeath) EnemyDies(card);
    }
    if (currentCombatState == CombatState::EnemyDeath) {
        co_await Wait(VICTORY_WAIT);
        AfterCard();
        currentCombatState = CombatState::Finished;
    } else if (currentCombatState == CombatState::PlayerDeath) {
        PlayerDeath(card);
        co_await DeathThenTown();
    }
}

// The player's own death comes before the enemy's after the player's blow.
void EndlessGameflowController::AfterPlayerStrike(EndlessCardController& card) {
    if (player.IsDead()) currentCombatState = CombatState::PlayerDeath;
    else if (card.IsEnemyDead()) EnemyDies(card);
    else currentCombatState = CombatState::EnemyAttack;
}

Sequence EndlessGameflowController::PlayerStrikes(EndlessCardController& card, bool crit, float damageFactor) {
    DamageResult blow = player.PlayerAttack();
    // Rounding happens after each factor, so their order matters: 7 damage at factor 1.5 is 10.5,
    // raised to 11, and a crit makes that 16.5, raised to 17. A single rounding at the end would
    // give 16.
    int d = Ceil(static_cast<double>(damageFactor) * blow.damage);
    if (crit) d = Ceil(d * static_cast<double>(CRIT_MULTIPLIER));
    blow.damage = d;
    blow.didCrit = crit;
    if (d < 0) {
        // A shocked blow turns on the striker, without the weapon's status.
        blow.appliedStatus.reset();
        player.TakeDamage(blow);
    } else {
        // A blow of 0 does not shake the card but is still delivered, along with whatever status
        // it carries.
        if (d > 0) card.CardShake();
        card.DealDamageToEnemy(blow);
    }
    if (blow.waitTime) co_await Wait(*blow.waitTime);
}

// Runs after each of the player's own blows, so poison bites once per exchange, even when that
// blow felled the enemy. A poison result must carry its status, which is read here without a
// check.
Sequence EndlessGameflowController::PlayerPoison() {
    if (std::optional<DamageResult> poison = player.DoesTakePoisonDamage()) {
        player.TakeDamage(*poison);
        player.TickDownStatusByType(poison->status->StatusType);
        co_await Wait(POISON_WAIT);
    }
}

Sequence EndlessGameflowController::EnemyStrikes(EndlessCardController& card, float takenFactor) {
    DamageResult blow = card.EnemyAttack();
    card.PhysicalAttack();
    co_await Wait(LUNGE_WAIT);
    blow.didCrit = false;
    if (const auto* invisibility = ActiveRune<InvisibilityRune>(RuneType::Invisibility)) {
        if (Roll() < invisibility->dodgeChance) {
            blow.damage = 0;
            blow.status.reset();
            blow.appliedStatus.reset();
        }
        // Spent on every enemy blow, dodged or not.
        runebook.TickDownDurationByRuneType(RuneType::Invisibility);
    }
    // The Glass Cannon factor applies before Mirror takes its share: 7 damage at factor 1.5
    // becomes 11, and a mirror of 0.25 removes 3 (2.75 rounded up), leaving 8.
    int d = Ceil(static_cast<double>(takenFactor) * blow.damage);
    const auto* mirror = ActiveRune<MirrorRune>(RuneType::Mirror);
    if (mirror) d -= Ceil(static_cast<double>(mirror->reflectedDamage) * d);
    blow.damage = d;
    // The shield strips the status but leaves the damage, and is spent even by a blow that carried
    // no status.
    if (RuneActive(RuneType::ElementalShield)) {
        blow.appliedStatus.reset();
        runebook.TickDownDurationByRuneType(RuneType::ElementalShield);
    }
    if (d < 0) {
        // The enemy's shock turns its blow on itself; nobody gets its status.
        blow.appliedStatus.reset();
        card.DealDamageToEnemy(blow);
        sounds.Status(StatusType::Shock);
    } else {
        player.TakeDamage(blow);
        if (mirror) {
            DamageResult reflected;
            reflected.damage = Ceil(static_cast<double>(mirror->reflectedDamage) * d);
            card.DealDamageToEnemy(reflected);
            runebook.TickDownDurationByRuneType(RuneType::Mirror);
        }
        // A status decides the sound even at 0 damage; the miss sound is left for blows with
        // neither, such as a dodged one.
        if (blow.appliedStatus) sounds.Status(blow.appliedStatus->StatusType);
        else if (d != 0) sounds.WeaponHit(WeaponType::Axe);
        else sounds.Play("Miss_Sound");
    }
    // The enemy's poison bites after its own blow and before the death check below, so it can fell
    // the enemy before the player's turn in this exchange.
    if (std::optional<DamageResult> poison = card.DoesTakePoisonDamage()) {
        card.DealDamageToEnemy(*poison);
        card.TickDownStatusByType(poison->status->StatusType);
        co_await Wait(POISON_WAIT);
    }
    if (card.IsEnemyDead()) EnemyDies(card);
    else currentCombatState = player.IsDead() ? CombatState::PlayerDeath : CombatState::PlayerAttack;
    co_await Wait(BLOW_WAIT);
}

}  // namespace delvyn
