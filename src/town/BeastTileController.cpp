/*
 * Builds a tile with placeholder content, then fills it in Setup from the enemy's card and the
 * player's record. Setup can run again as the player progresses: it rewrites the picture, name and
 * tap state each time, while the badge pointer keeps a second badge from being added.
 */
#include "town/BeastTileController.h"

#include "content/AssetStorage.h"
#include "profile/PlayerController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float PICTURE_SIZE = 112.0f;
}  // namespace

BeastTileController::BeastTileController(Node& parent, int id, bool onLeft, PlayerController& playerService,
                                         std::function<void(int)> onTap)
    : enemyID(id), leftSide(onLeft), players(playerService) {
    root = &parent.AddChild("tile" + std::to_string(enemyID));
    root->SetSize(WIDTH, HEIGHT);
    root->AddButton([this, tap = std::move(onTap)] {
        if (tap) tap(enemyID);
    });
    UiKit::Panel(*root, "plate", {WIDTH, HEIGHT}, UiPalette::PanelDark());
    // The picture sits on the tile's inner side, the name beside it.
    const float inner = leftSide ? 1.0f : -1.0f;
    picture = &UiKit::Icon(*root, "picture", "", {PICTURE_SIZE, PICTURE_SIZE});
    // For a left tile the picture's centre is at +130 and the name's at -70; a right tile mirrors
    // both.
    picture->SetPosition(inner * (WIDTH - HEIGHT) * 0.5f, 0);
    nameText = &UiKit::Label(*root, "nameText", UNKNOWN_TEXT, {WIDTH - HEIGHT - 10.0f, HEIGHT}, 34);
    nameText->GetText()->SetWrapWidth(WIDTH - HEIGHT - 10.0f);
    nameText->SetPosition(-inner * HEIGHT * 0.5f, 0);
}

void BeastTileController::Setup() {
    std::shared_ptr<const EncounterCard> card = AssetStorage::Instance().GetCardByID(enemyID);
    // An id without a card counts as unseen, so card is not null wherever seen is true.
    seen = card && players.SeenEnemy(enemyID);
    root->GetButton()->interactable = seen;
    picture->SetActive(seen);
    nameText->GetText()->SetText(seen ? card->CardName : UNKNOWN_TEXT);
    nameText->GetText()->SetColor(seen ? UiPalette::Text() : UiPalette::TextDim());
    if (seen) {
        const Sprite* sprite = AssetStorage::Instance().GetSpriteByKey(card->CardImageKey);
        // Without a loaded sprite the image gets the card's key as its name.
        picture->GetImage()->sprite = sprite ? sprite->name : card->CardImageKey;
    }
    if (!badge && players.SeenGoldenEnemy(enemyID)) AddBadge();
}

void BeastTileController::AddBadge() {
    badge = &UiKit::Icon(*root, "goldenBadge", AssetStorage::GOLDEN_ENEMY_ICON, {BADGE_SIZE, BADGE_SIZE});
    badge->SetScale(BADGE_SCALE);
    // Scaled to 96 wide and centred 240 out, the badge spans 192 to 288, so it overlaps the tile's
    // edge at 200 by 8.
    badge->SetPosition(leftSide ? -BADGE_OFFSET : BADGE_OFFSET, 0);
}

const std::string& BeastTileController::NameText() const { return nameText->GetText()->Text(); }

}  // namespace delvyn
