/*
 * Fills a page with one enemy's card. The constructor lays out the widgets once, and Setup
 * replaces their contents for each enemy, taking the badge from the player's record and the rest
 * from the catalogue. Descriptions pass through WithLineBreaks on the way to their label.
 */
#include "town/BeastDisplayController.h"

#include "content/AssetStorage.h"
#include "content/EnemyCard.h"
#include "profile/PlayerController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float PICTURE_SIZE = 420.0f;
// Serves as both label width and wrap width, so long lines break at the edge of their box.
constexpr float TEXT_WIDTH = 860.0f;
}  // namespace

BeastDisplayController::BeastDisplayController(Node& parent, PlayerController& playerService) : players(playerService) {
    root = &parent.AddChild("beastDisplay");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    picture = &UiKit::Icon(*root, "picture", "", {PICTURE_SIZE, PICTURE_SIZE});
    picture->SetPosition(0, -260);
    nameText = &UiKit::Label(*root, "nameText", "", {TEXT_WIDTH, 90}, 56);
    nameText->SetPosition(0, 0);
    nameText->GetText()->SetColor(UiPalette::Gold());
    goldenBadge = &UiKit::Icon(*root, "goldenBadge", AssetStorage::GOLDEN_ENEMY_ICON, {140, 140});
    goldenBadge->SetPosition(260, -420);
    descriptionText = &UiKit::Label(*root, "descriptionText", "", {TEXT_WIDTH, 300}, 36);
    descriptionText->SetPosition(0, 190);
    descriptionText->GetText()->SetWrapWidth(TEXT_WIDTH);
    descriptionText->GetText()->SetColor(UiPalette::Parchment());
    Node& title = UiKit::Label(*root, "mostOftenTitle", MOST_OFTEN_TITLE, {TEXT_WIDTH, 60}, 34);
    title.SetPosition(0, 400);
    title.GetText()->SetColor(UiPalette::TextDim());
    mostOftenText = &UiKit::Label(*root, "mostOftenText", "", {TEXT_WIDTH, 120}, 36);
    mostOftenText->SetPosition(0, 480);
    mostOftenText->GetText()->SetWrapWidth(TEXT_WIDTH);
}

// Copies the text in one pass. A backslash followed by n becomes one line break, so the four
// characters a, backslash, n, b come out as three. Any other backslash is kept, including one at
// the very end, where the length check stops the look ahead.
std::string BeastDisplayController::WithLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size() && text[i + 1] == 'n') {
            out += '\n';
            // Skips the n, which belongs to the pair just replaced.
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void BeastDisplayController::Setup(int id) {
    enemyID = id;
    std::shared_ptr<const EncounterCard> card = AssetStorage::Instance().GetCardByID(id);
    // The badge depends on the player's record alone, so it is set before the card is checked.
    goldenBadge->SetActive(players.SeenGoldenEnemy(id));
    if (!card) return;
    const Sprite* sprite = AssetStorage::Instance().GetSpriteByKey(card->CardImageKey);
    // When the catalogue has no sprite for the key, the key itself serves as the sprite name.
    picture->GetImage()->sprite = sprite ? sprite->name : card->CardImageKey;
    nameText->GetText()->SetText(card->CardName);
    descriptionText->GetText()->SetText(WithLineBreaks(card->Description));
    // The catalogue returns the general card type, and MostOften is read from EnemyCard. A card of
    // another kind gets an empty text, so the place named for the enemy before does not linger.
    const auto* enemy = dynamic_cast<const EnemyCard*>(card.get());
    mostOftenText->GetText()->SetText(enemy ? enemy->MostOften : "");
}

const std::string& BeastDisplayController::NameText() const { return nameText->GetText()->Text(); }

const std::string& BeastDisplayController::DescriptionText() const { return descriptionText->GetText()->Text(); }

const std::string& BeastDisplayController::MostOftenText() const { return mostOftenText->GetText()->Text(); }

}  // namespace delvyn
