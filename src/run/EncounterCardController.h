#pragma once
// One card laid out for a pass through a zone's deck. Setup takes the card record and rolls what is
// random about it (a chest's coins and gear, whether an enemy is golden), scales an enemy's numbers
// by the run's difficulty and fills the face. During the run it holds the enemy's live health,
// damage, armour and status, takes damage, shows flying numbers and marks and plays the card's
// animations. Owned, with its node, by the run's card list (GameflowController).
#include <memory>
#include <vector>

#include "content/EncounterCard.h"
#include "content/Loot.h"
#include "content/StatusSlot.h"
#include "platform/scene/Node.h"
#include "run/CardBackController.h"
#include "run/CardBackType.h"
#include "content/StatusSpriteController.h"

namespace delvyn {

class CardBackUtility;
class ParticleSystem;
class SoundCues;

class EncounterCardController : public SequenceOwner {
public:
    static constexpr float MISS_SECONDS = 0.7f;
    static constexpr float DEATH_MARK_SECONDS = 0.4f;
    static constexpr float DEATH_ANIMATION_SECONDS = 0.3f;
    static constexpr const char* GOLDEN_FRAME = "golden_frame";
    static constexpr const char* GOLDEN_BORDER = "golden_border";

    // Takes over `cardNode` (built by EncounterCardLayout); the node is destroyed with the card.
    // With the card-back collection the card wears the player's back (its motion or particles
    // through `particles`); without it, the plain picture the content names for the worn id.
    EncounterCardController(Node& cardNode, SoundCues& sounds, const CardBackUtility* cardBacks = nullptr,
                            ParticleSystem* particles = nullptr);
    ~EncounterCardController() override;

    std::shared_ptr<const EncounterCard> card;
    int currentHealth = 0;
    int currentDamage = 0;
    int currentArmor = 0;
    int currencyAmount = 0;
    std::vector<Loot> loot;
    StatusSlot status;
    bool isGolden = false;

    void Setup(std::shared_ptr<const EncounterCard> setupCard, float mult, int deckID);
    // Chance rule of the golden test: decks 1..10 draw on 0..10, 11..20 on 0..40, then 0..80, ...
    static int GoldenDrawUpper(int deckID);
    bool IsGoldenEnemy(int deckID);

    void Flip();
    void FlyIn();
    void ByeByeCard();
    void PhysicalAttack();
    void ClairvoyanceCard();
    void DeathAnim();

    bool TakeDamage(int damage, StatusType type, float waitTime, bool wasCrit);
    int DealDamage() const;
    bool WasEnemyStunned();
    int WasEnemyShocked();
    std::shared_ptr<const Status> DamageStatus();

    void ApplyStatusesToEnemy(std::shared_ptr<const Status> inflictedStatus) { status.Apply(std::move(inflictedStatus)); }
    std::shared_ptr<const Status> CheckForEnemyPoisonDamage() const { return status.PoisonCheck(); }
    void TickDownPoison() { status.TickDownPoison(); }
    void TickDownAfterDamageDealStatus() { status.TickDownAfterDamageDealStatus(); }
    void TickDownAfterTakeDamageStatus() { status.TickDownAfterTakeDamageStatus(); }
    void CheckStatusAfterAttack() { status.CheckStatusAfterAttack(); }
    void CheckStatusAfterDefend() { status.CheckStatusAfterDefend(); }
    void CheckStatusAfterCombat() { status.CheckStatusAfterCombat(); }

    void SetFortuneCard(int newAmount);
    void UpdateHealthText(int val);

    void OnCardBackShow();
    void OnCardBackHide();
    void TurnOnSorting();
    void TurnOffSorting();
    CardBackType GetCardBackType() const;

    Node& GetNode() const { return *node; }
    Animator& GetAnimator() const { return *animator; }
    EncounterCardType Type() const { return card ? card->CardType : EncounterCardType::Nothing; }
    const std::string& FlyoffText() const;
    const std::string& CoinText() const;
    bool MissShown() const { return missMark->ActiveSelf(); }
    bool CritShown() const { return critMark->ActiveSelf(); }
    bool CardBackAnimating() const { return cardBackAnimation->ActiveSelf(); }
    const CardBackController& CardBack() const { return cardBack; }

    // Draw order of a card whose back's particles must sit above its neighbours.
    static constexpr int CARD_BACK_SORTING_LAYER = 10;

private:
    SoundCues& sounds;
    void DressCardBack();
    void SetupTreasure(float mult);
    void SetupEnemy(float mult, int deckID);
    void ShowSprite(const char* part, const std::string& key);
    void SetDamageFlyoff(int value);
    void SetStatusFlyoff(StatusType type, int value);
    Sequence ShowMiss(float waitTime);
    Sequence ShowCrit(float waitTime);
    void ShowName(const std::string& name);
    Sequence PlayDeath();

    Node* node;
    Animator* animator;
    Node* cardBackAnimation;
    Node* flyoff;
    RichText* flyoffText;
    StatusSpriteController flyoffStatus;
    StatusSpriteController healthStatus;
    StatusSpriteController attackStatus;
    Node* missMark;
    Node* critMark;
    Node* deathMark;
    const CardBackUtility* cardBacks;
    CardBackController cardBack;
    int cardBackID = 0;
};

}  // namespace delvyn
