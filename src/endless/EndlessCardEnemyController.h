#pragma once
// The enemy side of an endless card: its numbers at set-up and during the fight, the one status it
// may carry, its blows and the blows it takes, shown on the card's numbers, icons and marks. The
// damage shown stays at the starting value for the whole fight. Owned by its card object
// (EndlessCardController).
#include <memory>
#include <optional>

#include "content/StatusSpriteController.h"
#include "endless/DamageResult.h"
#include "endless/EndlessEnemyCard.h"
#include "platform/Scene.h"

namespace delvyn {

class AssetStorage;
class Random;

class EndlessCardEnemyController : public SequenceOwner {
public:
    static constexpr float MARK_SECONDS = 0.6f;

    // `cardNode` is the card's own node (EncounterCardLayout).
    EndlessCardEnemyController(Node& cardNode, const AssetStorage& catalogue, Random& random);
    ~EndlessCardEnemyController() override;

    std::shared_ptr<const EndlessEnemyCard> card;
    int startDamage = 0;
    int startHealth = 0;
    int currentDamage = 0;
    int currentHealth = 0;
    int statusID = 0;
    std::shared_ptr<const Status> currentInflictedStatus;
    int currentStatusDuration = 0;

    void Setup(std::shared_ptr<const EndlessEnemyCard> enemyCard, const EndlessLap& lap);
    DamageResult EnemyAttack();
    void DealDamageToEnemy(const DamageResult& result);
    std::optional<DamageResult> DoesTakePoisonDamage() const;
    void TickDownStatusByType(StatusType type);
    bool IsEnemyDead() const { return currentHealth <= 0; }
    int GetEnemyMaxHealth() const { return startHealth; }

    bool MissShown() const;
    bool CritShown() const;

private:
    void ShowHealth();
    Sequence HideAfter(Node* mark, float seconds);
    Sequence CritAfter(float seconds);

    Node* node;
    const AssetStorage& catalogue;
    Random& random;
    StatusSpriteController attackStatus;
    StatusSpriteController healthStatus;
    StatusSpriteController flyoffStatus;
};

}  // namespace delvyn
