/*
 * Runs one card object on the endless table, from its look to its motions. Setup comes first: it
 * stores the record, passes it to the section for its kind, shows that section alone and picks the
 * pictures. After that, motions are animator triggers on the card's node, and leaving and dying
 * also run timed sequences that end by hiding the node. The trap section is built only when a trap
 * card first needs it.
 */
#include "endless/EndlessCardController.h"

#include "audio/SoundCues.h"
#include "content/AssetStorage.h"
#include "endless/EndlessChestCard.h"
#include "endless/EndlessEnemyCard.h"
#include "endless/EndlessRestCard.h"
#include "endless/EndlessTrapCard.h"
#include "run/CardBackUtility.h"
#include "ui/RequireNode.h"

namespace delvyn {

// Members are initialised in the order the class declares them, so parts must stay declared ahead
// of the members that read from it.
EndlessCardController::EndlessCardController(Node& cardNode, Parts cardParts)
    : node(&cardNode),
      parts(cardParts),
      sounds(parts.sounds),
      catalogue(parts.catalogue),
      cardBacks(parts.cardBacks),
      cardBack(RequireNode(cardNode, "cardBack"), parts.particles),
      enemy(cardNode, parts.catalogue, parts.random),
      rest(cardNode),
      chest(cardNode) {
    // Asks for the card's own animator up front, because the motions below use it without a check.
    RequireAnimator(cardNode, "");
}

EndlessCardController::~EndlessCardController() {
    // The sequences go first, since a waiting one would touch the node when it resumed. The trap
    // goes next, while the nodes it was given still exist.
    StopAllSequences();
    trap.reset();
    NodeHandle handle = node->Handle();
    if (Node* alive = handle.Get()) alive->Destroy();
}

// A key the catalogue knows becomes its sprite's name; an unknown key is used as the name itself.
// An empty key skips the lookup.
void EndlessCardController::ShowPicture(const char* part, const std::string& key) {
    Image& image = RequireImage(*node, part);
    const Sprite* sprite = key.empty() ? nullptr : catalogue.GetSpriteByKey(key);
    image.sprite = sprite ? sprite->name : key;
}

// The border of the card's kind when the picture set has it; the campaign's frame of that kind
// otherwise.
void EndlessCardController::ShowBorder(const std::string& key, const std::string& campaignFrame) {
    // A rest card, for example, asks for card_bonfire_border and gets base_rest when the catalogue
    // lacks it.
    ShowPicture("frame", catalogue.GetSpriteByKey(key) ? key : campaignFrame);
}

void EndlessCardController::ShowInsert(const std::string& insert, const std::string& background) {
    ShowPicture("insert", insert);
    ShowPicture("insertBackground", background);
}

void EndlessCardController::ShowSection(const char* shown) {
    // The string_view compares the characters; comparing the bare pointers would only test
    // addresses.
    for (const char* section : {"enemyArea", "restArea", "chestArea", "trapArea"})
        RequireNode(*node, section).SetActive(std::string_view(section) == shown);
}

// Must run before Type or a motion that relies on the record. The name plate is hidden at the
// start, and only an enemy with a campaign record turns it on again.
void EndlessCardController::Setup(std::shared_ptr<const EndlessCard> card, const EndlessLap& lap, int cardBackID) {
    endlessCard = std::move(card);
    if (cardBacks) cardBack.Setup(cardBacks->GetScriptableByID(cardBackID));
    RequireNode(*node, "namePlate").SetActive(false);
    RequireNode(*node, "mainPicture").SetActive(true);
    switch (endlessCard->cardType) {
        case EndlessCardType::Enemy: {
            // The record's class must match its cardType: the cast gives null otherwise, and the
            // result is used at once.
            auto enemyCard = std::dynamic_pointer_cast<const EndlessEnemyCard>(endlessCard);
            enemy.Setup(enemyCard, lap);
            ShowSection("enemyArea");
            ShowPicture("mainPicture", enemyCard->GetSprite());
            if (const auto& campaign = enemyCard->enemy) {
                // Each picture falls back by itself, so a campaign record may name an insert and
                // still take the default background.
                ShowBorder("card_enemy_border", campaign->CardBaseKey.empty() ? ENEMY_FRAME : campaign->CardBaseKey);
                ShowInsert(campaign->CardInsertKey.empty() ? INSERT : campaign->CardInsertKey,
                           campaign->CardInsertBackgroundKey.empty() ? INSERT_BACKGROUND
                                                                     : campaign->CardInsertBackgroundKey);
                RequireText(*node, "namePlate/nameText").SetText(enemyCard->enemy->CardName);
                RequireNode(*node, "namePlate").SetActive(true);
            }
            break;
        }
        case EndlessCardType::Rest:
            rest.Setup(std::dynamic_pointer_cast<const EndlessRestCard>(endlessCard), lap);
            ShowSection("restArea");
            ShowPicture("mainPicture", endlessCard->overrideSprite);
            ShowBorder("card_bonfire_border", REST_FRAME);
            ShowInsert(INSERT, INSERT_BACKGROUND);
            break;
        case EndlessCardType::Chest:
            chest.Setup(std::dynamic_pointer_cast<const EndlessChestCard>(endlessCard), lap);
            ShowSection("chestArea");
            ShowPicture("mainPicture", endlessCard->overrideSprite);
            ShowBorder("card_loot_border", CHEST_FRAME);
            ShowInsert(INSERT, INSERT_BACKGROUND);
            break;
        case EndlessCardType::Trap:
            ShowSection("trapArea");
            ShowPicture("mainPicture", endlessCard->overrideSprite);
            ShowBorder("card_enemy_border", ENEMY_FRAME);
            ShowInsert(INSERT, INSERT_BACKGROUND);
            // Built once and kept, so a later Setup of the same object with another trap reuses
            // it.
            if (!trap)
                trap = std::make_unique<EndlessCardTrapController>(TrapSection(), RequireNode(*node, "insertBackground"),
                                                                   parts.tweens, parts.random, sounds, catalogue,
                                                                   parts.statusIcons);
            trap->Setup(std::dynamic_pointer_cast<const EndlessTrapCard>(endlessCard), lap);
            break;
    }
}

// Without a trap nothing starts and the report is dropped uncalled, so a caller must not wait for
// one on other kinds of card.
void EndlessCardController::StartTrapTargets(bool isTutorial, EndlessCardTrapController::Report report) {
    if (trap) trap->StartTrapTargets(isTutorial, std::move(report));
}

Node& EndlessCardController::TrapSection() const { return RequireNode(*node, "trapArea"); }

void EndlessCardController::FlipCard() {
    sounds.Play("Card_Flip2");
    node->GetAnimator()->SetTrigger("flip");
}

void EndlessCardController::FlyIn() { node->GetAnimator()->SetTrigger("flyin"); }

// Returns at once; the node is hidden half a second later, giving the exit motion time to play.
// Hidden turns true only then.
void EndlessCardController::ByeByeCard() {
    node->GetAnimator()->SetTrigger("exit");
    StartSequence(HideAfter(LEAVE_HIDE_SECONDS));
}

Sequence EndlessCardController::HideAfter(float seconds) {
    co_await Wait(seconds);
    node->SetActive(false);
}

void EndlessCardController::DeathAnim() { StartSequence(Die()); }

// The mark shows at 0 s, the death motion starts at 0.3 s, the mark goes at 0.6 s and the card is
// hidden at 0.8 s. These waits must stay in step with the animation's length, as nothing here
// listens for its end.
Sequence EndlessCardController::Die() {
    Node& mark = RequireNode(*node, "deathMark");
    mark.SetActive(true);
    co_await Wait(DEATH_MARK_SECONDS);
    node->GetAnimator()->SetTrigger("death");
    co_await Wait(DEATH_ANIMATION_SECONDS);
    mark.SetActive(false);
    co_await Wait(DEATH_HIDE_SECONDS);
    node->SetActive(false);
}

void EndlessCardController::CardShake() { node->GetAnimator()->SetTrigger("shake"); }

void EndlessCardController::PhysicalAttack() { node->GetAnimator()->SetTrigger("phys_attack"); }

void EndlessCardController::OnCardBackShow() {
    RequireNode(*node, "cardBack/cardBackAnimation").SetActive(true);
    cardBack.CardShowing();
}

void EndlessCardController::OnCardBackHide() {
    RequireNode(*node, "cardBack/cardBackAnimation").SetActive(false);
    cardBack.CardHide();
}

// Gives the card back a sorting layer of its own until TurnOffSorting makes it follow its parent
// again, so the two calls belong in pairs.
void EndlessCardController::TurnOnSorting() { RequireNode(*node, "cardBack").SetSorting(CARD_BACK_SORTING_LAYER, 0); }

void EndlessCardController::TurnOffSorting() { RequireNode(*node, "cardBack").InheritSorting(); }

}  // namespace delvyn
