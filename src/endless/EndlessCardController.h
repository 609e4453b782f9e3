#pragma once
// One card object of an endless pile: the record it was made from, the campaign's card look
// (EncounterCardLayout) with its back, border and marks, its flip, fly-in, leave and death
// motions, and the four sections of which exactly the one of its kind shows. Enemy calls go to
// the enemy section, the trap's game to the trap section (made for trap cards only).
// Owned, with its node, by the attempt's pile (EndlessGameflowController).
#include <memory>
#include <optional>

#include "endless/EndlessCard.h"
#include "endless/EndlessCardChestController.h"
#include "endless/EndlessCardEnemyController.h"
#include "endless/EndlessCardTrapController.h"
#include "endless/EndlessCardRestController.h"
#include "platform/Scene.h"
#include "run/CardBackController.h"

namespace delvyn {

class AssetStorage;
class CardBackUtility;
class ParticleSystem;
class Random;
class SoundCues;
class StatusUtility;
class TweenRunner;

class EndlessCardController : public SequenceOwner {
public:
    static constexpr float LEAVE_HIDE_SECONDS = 0.5f;
    static constexpr float DEATH_MARK_SECONDS = 0.3f;
    static constexpr float DEATH_ANIMATION_SECONDS = 0.3f;
    static constexpr float DEATH_HIDE_SECONDS = 0.2f;
    static constexpr int CARD_BACK_SORTING_LAYER = 10;
    // The campaign's card pictures the endless cards wear where their records name none.
    static constexpr const char* ENEMY_FRAME = "base_enemy";
    static constexpr const char* REST_FRAME = "base_rest";
    static constexpr const char* CHEST_FRAME = "base_chest";
    static constexpr const char* INSERT = "insert_duvezor";
    static constexpr const char* INSERT_BACKGROUND = "insertbg_duvezor";

    struct Parts {
        SoundCues& sounds;
        const AssetStorage& catalogue;
        Random& random;
        TweenRunner& tweens;
        const StatusUtility& statusIcons;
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
    // Springs the trap; its outcome goes to `report` once every target has reported.
    void StartTrapTargets(bool isTutorial, EndlessCardTrapController::Report report);
    // The trap's game; null on cards of other kinds.
    EndlessCardTrapController* Trap() const { return trap.get(); }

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
    void ShowBorder(const std::string& key, const std::string& campaignFrame);
    void ShowInsert(const std::string& insert, const std::string& background);
    Sequence HideAfter(float seconds);
    Sequence Die();

    Node* node;
    Parts parts;
    SoundCues& sounds;
    const AssetStorage& catalogue;
    const CardBackUtility* cardBacks;
    CardBackController cardBack;
    EndlessCardEnemyController enemy;
    EndlessCardRestController rest;
    EndlessCardChestController chest;
    std::unique_ptr<EndlessCardTrapController> trap;
};

}  // namespace delvyn
