/*
 * Drives one encounter card, from its face and contents through the fight to its death. Setup must
 * run first: it clears the old status, dresses the card and branches by type, rolling a chest's
 * coins and gear, showing a bonfire's healing, or scaling an enemy's health and damage. TakeDamage
 * then lowers the health and reports a kill, while DealDamage and the stun and shock checks read
 * the one status held in the slot. Animator triggers run the motion; the miss, crit and death
 * marks are timed by sequences that this object owns.
 */
#include "run/EncounterCardController.h"

#include "audio/SoundCues.h"
#include "common/GameMath.h"
#include "common/TextFormat.h"
#include "content/AssetStorage.h"
#include "content/BonfireCard.h"
#include "content/EnemyCard.h"
#include "content/Fire.h"
#include "content/Frost.h"
#include "content/Shock.h"
#include "content/Stun.h"
#include "content/TreasureCard.h"
#include "content/Water.h"
#include "platform/Random.h"
#include "platform/Scene.h"
#include "platform/World.h"
#include "profile/PlayerController.h"
#include "profile/TrinketController.h"
#include "run/CardBackUtility.h"
#include "run/EncounterCardLayout.h"
#include "run/InGamePlayerController.h"
#include "run/RunColors.h"
#include "ui/RequireNode.h"

namespace delvyn {

namespace {
// Chances are compared with a strict greater-than and the lowest roll is 0, so a chance of 0
// cannot pass.
int Roll() { return delvyn::Instance<Random>().Range(0, 100); }
}  // namespace

EncounterCardController::EncounterCardController(Node& cardNode, SoundCues& cues, const CardBackUtility* backs,
                                                 ParticleSystem* particles)
    : sounds(cues),
      node(&cardNode),
      animator(&RequireAnimator(cardNode, "")),
      cardBackAnimation(&RequireNode(cardNode, "cardBack/cardBackAnimation")),
      flyoff(&RequireNode(cardNode, "flyoff")),
      flyoffText(&RequireText(cardNode, "flyoff/flyoffText")),
      missMark(&RequireNode(cardNode, "missMark")),
      critMark(&RequireNode(cardNode, "critMark")),
      deathMark(&RequireNode(cardNode, "deathMark")),
      cardBacks(backs),
      cardBack(RequireNode(cardNode, "cardBack"), particles) {
    RequireAnimator(cardNode, "flyoff");
    RequireAnimator(cardNode, "statusFlash");
    flyoffStatus.AttachTo(RequireNode(cardNode, "flyoff/flyoffStatusIcon"));
    healthStatus.AttachTo(RequireNode(cardNode, "healthStatusIcon"));
    attackStatus.AttachTo(RequireNode(cardNode, "enemyArea/attackStatusIcon"));
    status.onStatusApplied = [this](const Status& applied) {
        healthStatus.SetSpriteByType(applied.StatusType);
        RequireAnimator(*node, "statusFlash").SetTrigger("flash");
    };
    status.onStatusRemoved = [this] { healthStatus.RemoveStatusSprite(); };
}

EncounterCardController::~EncounterCardController() {
    // Sequences resume into this object and its marks, so they are stopped before the node is
    // destroyed.
    StopAllSequences();
    NodeHandle handle = node->Handle();
    if (Node* alive = handle.Get()) alive->Destroy();
}

// ---------------------------------------------------------------- set-up

void EncounterCardController::ShowSprite(const char* part, const std::string& key) {
    Image& image = RequireImage(*node, part);
    const Sprite* sprite = key.empty() ? nullptr : AssetStorage::Instance().GetSpriteByKey(key);
    // A key the catalogue does not know is used as the sprite name itself, and an empty key clears
    // the name.
    image.sprite = sprite ? sprite->name : key;
}

void EncounterCardController::Setup(std::shared_ptr<const EncounterCard> setupCard, float mult, int deckID) {
    // Resetting these fields directly does not call onStatusRemoved, so the icon is removed by
    // hand.
    status.currentStatus.reset();
    status.currentStatusDuration = 0;
    healthStatus.RemoveStatusSprite();
    card = std::move(setupCard);

    DressCardBack();

    ShowSprite("mainPicture", card->CardImageKey);
    ShowSprite("insert", card->CardInsertKey);
    ShowSprite("insertBackground", card->CardInsertBackgroundKey);
    ShowSprite("frame", card->CardBaseKey);
    ShowName(card->CardName);

    Node& mainPicture = RequireNode(*node, "mainPicture");
    Node& enemyArea = RequireNode(*node, "enemyArea");
    Node& chestArea = RequireNode(*node, "chestArea");
    Node& restArea = RequireNode(*node, "restArea");
    // Both special areas are switched off first because a card set up again may change type, and
    // each branch turns on only its own.
    chestArea.SetActive(false);
    restArea.SetActive(false);
    if (card->CardType == EncounterCardType::Treasure) {
        mainPicture.SetActive(false);
        enemyArea.SetActive(false);
        chestArea.SetActive(true);
        SetupTreasure(mult);
    } else if (card->CardType == EncounterCardType::Bonfire) {
        mainPicture.SetActive(false);
        enemyArea.SetActive(false);
        restArea.SetActive(true);
        const auto* rest = dynamic_cast<const BonfireCard*>(card.get());
        RequireText(restArea, "healText").SetText(WithThousands(rest ? rest->HealthRecover : 0));
    } else {
        mainPicture.SetActive(true);
        enemyArea.SetActive(true);
        SetupEnemy(mult, deckID);
    }
}

void EncounterCardController::ShowName(const std::string& name) {
    RichText& text = RequireText(*node, "namePlate/nameText");
    text.SetText(name);
    // size() counts bytes, so accented UTF-8 letters use up the limit faster; a name of exactly
    // LONG_NAME keeps the normal size.
    text.SetFontSize(name.size() > EncounterCardLayout::LONG_NAME ? EncounterCardLayout::LONG_NAME_FONT_SIZE
                                                                  : EncounterCardLayout::NAME_FONT_SIZE);
    RequireNode(*node, "namePlate").SetActive(!name.empty());
}

void EncounterCardController::SetupTreasure(float mult) {
    const auto* chest = dynamic_cast<const TreasureCard*>(card.get());
    // Cleared before the type check, so a card that is not a TreasureCard holds nothing from an
    // earlier setup.
    currencyAmount = 0;
    loot.clear();
    if (!chest) return;
    Random& random = delvyn::Instance<Random>();
    if (chest->CurrencyChance > static_cast<float>(random.Range(0, 100))) {
        const int low = RoundToInt(chest->CurrencyMin * mult);
        const int high = RoundToInt(chest->CurrencyMax * mult);
        currencyAmount = random.Range(low, high);
    }
    RequireText(*node, "chestArea/coinText").SetText(WithThousands(currencyAmount));
    RequireText(*node, "chestArea/coinText").SetColor(RunColors::WHITE);

    // Drawn even when the chance below fails, so moving it inside the test would shift later draws
    // from the shared generator. The + 1 lets EquipmentMax itself come up.
    const int count = random.Range(chest->EquipmentMin, chest->EquipmentMax + 1);
    if (chest->EquipmentChance > static_cast<float>(random.Range(0, 100))) {
        AssetStorage& catalogue = AssetStorage::Instance();
        for (int i = 0; i < count; ++i) {
            // A draw that yields no item is skipped, so loot can hold fewer than count; the text
            // below shows what was really added.
            if (std::shared_ptr<const Loot> item = catalogue.GetRandomLootByGroup(chest->LootGroupID)) {
                loot.push_back(*item);
            }
        }
    }
    RequireText(*node, "chestArea/gearCountText").SetText(WithThousands(static_cast<long long>(loot.size())));
}

void EncounterCardController::SetupEnemy(float mult, int deckID) {
    const auto* enemy = dynamic_cast<const EnemyCard*>(card.get());
    const int health = enemy ? enemy->Health : 0;
    const int damage = enemy ? enemy->Damage : 0;
    // Rounded up, so 7 at 1.5 gives 10.5 and then 11, and a positive value stays at least 1 under
    // a positive multiplier. Armor is not scaled.
    currentHealth = CeilToInt(static_cast<float>(health) * mult);
    currentDamage = CeilToInt(static_cast<float>(damage) * mult);
    currentArmor = enemy ? enemy->Armor : 0;
    RequireText(*node, "enemyArea/damageText").SetText(WithThousands(currentDamage));
    UpdateHealthText(currentHealth);
    attackStatus.RemoveStatusSprite();
    if (enemy && enemy->StatusID > 0) {
        if (auto attack = AssetStorage::Instance().GetStatusByID(enemy->StatusID)) {
            attackStatus.SetSpriteByType(attack->StatusType);
        }
    }
    isGolden = IsGoldenEnemy(deckID);
    if (isGolden) {
        // These replace the frame and insert that Setup has just chosen, so this has to run after
        // Setup's ShowSprite calls.
        RequireImage(*node, "frame").sprite = GOLDEN_FRAME;
        RequireImage(*node, "insert").sprite = GOLDEN_BORDER;
    }
}

int EncounterCardController::GoldenDrawUpper(int deckID) {
    // One step covers ten decks: decks 1 to 10 give a = 1 and a bound of 10, decks 11 to 20 give a
    // = 2 and 1 * 40 = 40, decks 21 to 30 give 2 * 40 = 80.
    const int a = CeilToInt(static_cast<float>(deckID) / 10.0f);
    return (a > 1 ? a - 1 : a) * (a < 2 ? 10 : 40);
}

bool EncounterCardController::IsGoldenEnemy(int deckID) {
    const float v = AssetStorage::Instance().NormalDrawInRange(0.0f, static_cast<float>(GoldenDrawUpper(deckID)));
    // Only a draw that rounds to 0 makes a golden enemy, and deck 1 has none, though its draw is
    // still spent.
    return deckID != 1 && RoundToInt(v) == 0;
}

// ---------------------------------------------------------------- animations

void EncounterCardController::Flip() {
    sounds.Play("Card_Flip2", 0);
    animator->SetTrigger("flip");
}

void EncounterCardController::FlyIn() { animator->SetTrigger("flyin"); }

void EncounterCardController::ByeByeCard() { animator->SetTrigger("exit"); }

void EncounterCardController::PhysicalAttack() { animator->SetTrigger("phys_attack"); }

void EncounterCardController::ClairvoyanceCard() { animator->SetTrigger("clairvoyance"); }

// Returns before the death has played out; the mark shows first and the animation follows, so the
// card has to live for DEATH_MARK_SECONDS plus DEATH_ANIMATION_SECONDS to be seen in full.
void EncounterCardController::DeathAnim() { StartSequence(PlayDeath()); }

Sequence EncounterCardController::PlayDeath() {
    deathMark->SetActive(true);
    co_await Wait(DEATH_MARK_SECONDS);
    animator->SetTrigger("death");
    co_await Wait(DEATH_ANIMATION_SECONDS);
    deathMark->SetActive(false);
}

// ---------------------------------------------------------------- combat

bool EncounterCardController::TakeDamage(int damage, StatusType type, float waitTime, bool wasCrit) {
    // A miss still jolts the card; only the miss mark tells it from a hit.
    animator->SetTrigger("shake");
    // Zero or negative damage counts as a miss: health is untouched, no number flies and no crit
    // is shown, yet the result still tells whether the card was already dead.
    if (damage <= 0) {
        StartSequence(ShowMiss(waitTime));
        return currentHealth <= 0;
    }
    if (type == StatusType::None) {
        // Fire raises only damage without a type: a multiplier of 1.5 turns 7 into 10.5, rounded
        // up to 11, and the flying number shows the raised value. Typed damage is taken as it
        // comes.
        if (const auto* fire = dynamic_cast<const Fire*>(status.currentStatus.get())) {
            damage = CeilToInt(fire->DamageReceivedMultiplier * static_cast<float>(damage));
            SetStatusFlyoff(StatusType::Fire, damage);
        } else {
            SetDamageFlyoff(damage);
        }
    } else {
        SetStatusFlyoff(type, damage);
    }
    // Health may drop below 0; only the displayed text stops there. waitTime delays the marks, not
    // this loss.
    currentHealth -= damage;
    UpdateHealthText(currentHealth);
    flyoff->GetAnimator()->SetTrigger("fly_off");
    if (wasCrit) StartSequence(ShowCrit(waitTime));
    return currentHealth <= 0;
}

void EncounterCardController::SetDamageFlyoff(int value) {
    flyoffStatus.RemoveStatusSprite();
    flyoffText->SetText("-" + std::to_string(value));
    flyoffText->SetColor(RunColors::DAMAGE);
}

void EncounterCardController::SetStatusFlyoff(StatusType type, int value) {
    flyoffStatus.SetSpriteByType(type);
    flyoffText->SetText("-" + std::to_string(value));
    flyoffText->SetColor(RunColors::DAMAGE);
}

Sequence EncounterCardController::ShowMiss(float waitTime) {
    if (waitTime > 0.0f) co_await Wait(waitTime);
    missMark->SetActive(true);
    co_await Wait(MISS_SECONDS);
    missMark->SetActive(false);
}

Sequence EncounterCardController::ShowCrit(float waitTime) {
    if (waitTime > 0.0f) co_await Wait(waitTime);
    // Its own burst plays from here and fades it out; the mark is left on, as the rules want.
    critMark->SetActive(false);
    // Switching it off and on again reactivates a mark still on from an earlier crit.
    critMark->SetActive(true);
    if (Animator* burst = critMark->GetAnimator()) burst->Play("burst");
}

int EncounterCardController::DealDamage() const {
    if (const auto* frost = dynamic_cast<const Frost*>(status.currentStatus.get())) {
        // The multiplier is the share that remains: 0.75 of 10 is 7.5, rounded down to 7.
        return FloorToInt(frost->DamageReductionMultiplier * static_cast<float>(currentDamage));
    }
    if (const auto* water = dynamic_cast<const Water*>(status.currentStatus.get())) {
        return FloorToInt(water->DamageReductionMultiplierWater * static_cast<float>(currentDamage));
    }
    return currentDamage;
}

bool EncounterCardController::WasEnemyStunned() {
    const auto* stun = dynamic_cast<const Stun*>(status.currentStatus.get());
    // A stunned enemy is rolled for again on each call, so ask once per attack and keep the
    // answer.
    return stun && stun->HitChance > static_cast<float>(Roll());
}

int EncounterCardController::WasEnemyShocked() {
    const auto* shock = dynamic_cast<const Shock*>(status.currentStatus.get());
    if (!shock || !(shock->ChanceToHitSelfPercent > static_cast<float>(Roll()))) return 0;
    // Taken from currentDamage, not from what DealDamage would return: 0.25 of 10 is 2.5, rounded
    // up to 3. The amount is only reported; health is not changed here.
    return CeilToInt(shock->DamageToSelfPercent * static_cast<float>(currentDamage));
}

std::shared_ptr<const Status> EncounterCardController::DamageStatus() {
    const auto* enemy = dynamic_cast<const EnemyCard*>(card.get());
    if (!enemy || enemy->StatusID <= 0) return nullptr;
    std::shared_ptr<const Status> rolled = AssetStorage::Instance().GetStatusByID(enemy->StatusID);
    Random& random = delvyn::Instance<Random>();
    // The trinket is asked only once the status has passed its own roll; null stands for nothing
    // inflicted, whatever the reason.
    if (!rolled || !StatusSlot::IsInflicted(*rolled, random)) return nullptr;
    if (TrinketController::Instance().DoesResistStatus(*rolled)) return nullptr;
    return rolled;
}

// ---------------------------------------------------------------- face

void EncounterCardController::SetFortuneCard(int newAmount) {
    RichText& coins = RequireText(*node, "chestArea/coinText");
    coins.SetText(WithThousands(newAmount));
    // The colour holds until the next SetupTreasure paints the text white; currencyAmount is not
    // changed here.
    coins.SetColor(RunColors::FORTUNE);
}

void EncounterCardController::UpdateHealthText(int val) {
    RequireText(*node, "enemyArea/healthText").SetText(WithThousands(val < 0 ? 0 : val));
}

const std::string& EncounterCardController::FlyoffText() const { return flyoffText->Text(); }

const std::string& EncounterCardController::CoinText() const { return RequireText(*node, "chestArea/coinText").Text(); }

// ---------------------------------------------------------------- card back

void EncounterCardController::DressCardBack() {
    const Player* player = PlayerController::Instance().GetCurrentPlayer();
    cardBackID = player ? player->CardBackID : 0;
    if (cardBacks) {
        cardBack.Setup(cardBacks->GetScriptableByID(cardBackID));
        return;
    }
    std::string backKey;
    for (const auto& back : AssetStorage::Instance().GetCardBacks()) {
        if (back->CardBackID == cardBackID) {
            backKey = back->CardBackKey;
            break;
        }
    }
    // An ID missing from the list leaves the key empty, and ShowSprite then clears the picture's
    // sprite name.
    ShowSprite("cardBack", backKey);
}

void EncounterCardController::OnCardBackShow() {
    cardBackAnimation->SetActive(true);
    cardBack.CardShowing();
}

void EncounterCardController::OnCardBackHide() {
    cardBackAnimation->SetActive(false);
    cardBack.CardHide();
}

void EncounterCardController::TurnOnSorting() {
    Node& back = RequireNode(*node, "cardBack");
    // The back leaves its inherited sorting for a layer of its own until TurnOffSorting lets it
    // inherit again.
    back.SetSorting(CARD_BACK_SORTING_LAYER, 0);
}

void EncounterCardController::TurnOffSorting() { RequireNode(*node, "cardBack").InheritSorting(); }

CardBackType EncounterCardController::GetCardBackType() const { return cardBack.GetCardBackType(); }

}  // namespace delvyn
