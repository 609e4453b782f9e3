#pragma once
// One card object of an endless pile: the record it was made from, the campaign's card look
// (EncounterCardLayout) with its back, border and marks, its flip, fly-in, leave and death
// motions, and the four sections of which exactly the one of its kind shows. Enemy calls go to
// the enemy section. The trap's section is the "trapArea" node, which the trap game takes over.
// Owned, with its node, by the attempt's pile (EndlessGameflowController).
#include <memory>
#include <optional>

#include "endless/EndlessCard.h"
#include "endless/EndlessCardChestController.h"
#include "endless/EndlessCardEnemyController.h"
#include "endless/EndlessCardRestController.h"
#include "platform/Scene.h"
#include "run/CardBackController.h"

namespace delvyn {

class AssetStorage;
class CardBackUtility;
class ParticleSystem;
class Random;
class SoundCues;

class EndlessCardController : public SequenceOwner {
public:
    static constexpr float LEAVE_HIDE_SECONDS = 0.5f;
    static constexpr float DEATH_MARK_SECONDS = 0.3f;
    static constexpr float DEATH_ANIMATION_SECONDS = 0.3f;
    static constexpr float DEATH_HIDE_SECONDS = 0.2f;
    static constexpr int CARD_BACK_SORTING_LAYER = 10;

    struct Parts {
        SoundCues& sounds;
        const AssetStorage& catalogue;
        Random& random;
        const CardBackUtility* cardBacks = nullptr;
        ParticleSystem* particles = nullptr;
    };

    // Takes over `cardNode` (EncounterCardLayout with a "trapArea"); destroyed with the card.
    EndlessCardController(Node& cardNode, Parts parts);
    ~EndlessCardController() override;

    std::shared_ptr<const EndlessCard> endlessCard;

    void Setup(std::shared_ptr<const EndlessCard> card, const EndlessLap& lap, int cardBackID);
    EndlessCardType Type() const { return endlessCard->cardType; }

    void FlipCard();
    void FlyIn();
    // Leaves the table: the exit motion, hidden a moment later.
    void ByeByeCard();
    // Dies: the death mark, the death motion, then hidden.
    void DeathAnim();
    void CardShake();
    void PhysicalAttack();

    DamageResult EnemyAttack() { return enemy.EnemyAttack(); }
    void DealDamageToEnemy(const DamageResult& result) { enemy.DealDamageToEnemy(result); }
    std::optional<DamageResult> DoesTakePoisonDamage() const { return enemy.DoesTakePoisonDamage(); }
    void TickDownStatusByType(StatusType type) { enemy.TickDownStatusByType(type); }
    bool IsEnemyDead() const { return enemy.IsEnemyDead(); }
    int GetEnemyMaxHealth() const { return enemy.GetEnemyMaxHealth(); }
    int GetHealAmount() const { return rest.healAmount; }
    int GetCoinAmount() const { return chest.coins; }

    void OnCardBackShow();
    void OnCardBackHide();
    void TurnOnSorting();
    void TurnOffSorting();
    CardBackType GetCardBackType() const { return cardBack.GetCardBackType(); }

    EndlessCardEnemyController& Enemy() { return enemy; }
    const EndlessCardEnemyController& Enemy() const { return enemy; }
    Node& GetNode() const { return *node; }
    Node& TrapSection() const;
    bool Hidden() const { return !node->ActiveSelf(); }

private:
    void ShowSection(const char* shown);
    void ShowPicture(const char* part, const std::string& key);
    void ShowBorder(const std::string& key);
    Sequence HideAfter(float seconds);
    Sequence Die();

    Node* node;
    SoundCues& sounds;
    const AssetStorage& catalogue;
    const CardBackUtility* cardBacks;
    CardBackController cardBack;
    EndlessCardEnemyController enemy;
    EndlessCardRestController rest;
    EndlessCardChestController chest;
};

}  // namespace delvyn
