/*
 * Builds one dungeon's block of the bestiary in two versions, an unlocked part with the enemy
 * tiles and a locked part with a plate, and shows one of them. The constructor makes both from the
 * map's section; Setup then picks by the catalogue and the player's zone. Height follows that
 * choice, so it should be read after Setup.
 */
#include "town/BeastSectionController.h"

#include "content/AssetStorage.h"
#include "profile/PlayerController.h"
#include "town/ArmoryTileController.h"
#include "town/BeastTileController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
constexpr float WIDTH = 980.0f;

// Rounds up so that a part-filled row counts as a whole one: with two tiles to a row, 5 tiles give
// (5 + 1) / 2 = 3 rows.
int Rows(std::size_t tiles) {
    return static_cast<int>((tiles + BeastSectionController::TILES_PER_ROW - 1) / BeastSectionController::TILES_PER_ROW);
}
}  // namespace

BeastSectionController::BeastSectionController(Node& parent, const BestiarySection& section,
                                               PlayerController& playerService, const std::function<void(int)>& onTileTap)
    : dungeonID(section.DungeonID), players(playerService) {
    root = &parent.AddChild("section" + std::to_string(dungeonID));
    root->SetSize(WIDTH, TITLE_HEIGHT);
    unlocked = &root->AddChild("unlocked");
    unlockedTitle = &UiKit::Label(*unlocked, "titleText", "", {WIDTH, TITLE_HEIGHT}, 44);
    unlockedTitle->GetText()->SetColor(UiPalette::Gold());
    Node& tileRows = unlocked->AddChild("tiles");
    for (std::size_t i = 0; i < section.EnemyIDs.size(); ++i) {
        const bool leftSide = i % TILES_PER_ROW == 0;
        auto tile = std::make_unique<BeastTileController>(tileRows, section.EnemyIDs[i], leftSide, players, onTileTap);
        const std::size_t row = i / TILES_PER_ROW;  // whole rows
        // The title is centred on the root, so its lower edge is half a title down. The first
        // row's centre lies half a row spacing below that edge, and later rows follow one spacing
        // apart.
        const float y = TITLE_HEIGHT * 0.5f + ROW_SPACING * (0.5f + static_cast<float>(row));
        tile->Root().SetPosition(leftSide ? -COLUMN_OFFSET : COLUMN_OFFSET, y);
        tiles.push_back(std::move(tile));
    }

    locked = &root->AddChild("locked");
    lockedTitle = &UiKit::Label(*locked, "titleText", "", {WIDTH, TITLE_HEIGHT}, 44);
    lockedTitle->GetText()->SetColor(UiPalette::TextDim());
    Node& plate = UiKit::Panel(*locked, "plate", {WIDTH, LOCKED_HEIGHT - TITLE_HEIGHT}, UiPalette::PanelDark());
    // The plate fills the space from the title's lower edge down. Half the title plus half the
    // plate's own height comes to half of LOCKED_HEIGHT, which is its centre.
    plate.SetPosition(0, LOCKED_HEIGHT * 0.5f);
    UiKit::Icon(plate, "lockIcon", ArmoryTileController::LOCK_PICTURE, {80, 80}).SetPosition(-120, 0);
    UiKit::Label(plate, "label", "LOCKED", {300, 80}, 44).SetPosition(60, 0);
}

BeastSectionController::~BeastSectionController() = default;

void BeastSectionController::Setup() {
    std::shared_ptr<const Dungeon> dungeon = AssetStorage::Instance().GetDungeonByID(dungeonID);
    // A dungeon missing from the catalogue hides the whole section, and the rest of the setup is
    // skipped.
    shown = dungeon != nullptr;
    root->SetActive(shown);
    if (!dungeon) return;
    const PlayerZone* unlockZone = players.GetPlayerZoneByZoneID(dungeon->UnlockZone);
    // Only a zone record that says Locked locks the section; a player with no record for the zone
    // sees the tiles.
    const bool isLocked = unlockZone && unlockZone->PlayerZoneStatus == ZoneStatus::Locked;
    locked->SetActive(isLocked);
    unlocked->SetActive(!isLocked);
    unlockedTitle->GetText()->SetText(dungeon->DungeonName);
    lockedTitle->GetText()->SetText(dungeon->DungeonName);
    for (const auto& tile : tiles) tile->Setup();
}

float BeastSectionController::Height() const {
    if (!IsShown()) return 0.0f;
    // A locked section takes the same room however many tiles it has. Both forms end with a
    // quarter of a row spacing as a gap before whatever follows.
    if (IsLocked()) return LOCKED_HEIGHT + ROW_SPACING * 0.25f;
    return TITLE_HEIGHT + ROW_SPACING * static_cast<float>(Rows(tiles.size())) + ROW_SPACING * 0.25f;
}

}  // namespace delvyn
