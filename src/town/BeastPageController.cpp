/*
 * Switches the bestiary between its list and one enemy's page, with one of the two showing at a
 * time. A tapped tile reports its enemy ID to GoToBeastDisplay, and going back is a full Setup,
 * which refreshes the list before showing it.
 */
#include "town/BeastPageController.h"

#include "audio/SoundCues.h"
#include "town/BeastDisplayController.h"
#include "town/BeastSectionController.h"
#include "town/BeastSelectMenuController.h"
#include "town/BeastTileController.h"

namespace delvyn {

BeastPageController::BeastPageController(Node& parent, BestiaryMap bestiaryMap, PlayerController& players, SoundCues& cues)
    : map(std::move(bestiaryMap)), sounds(cues) {
    root = &parent.AddChild("bestiary");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    // The map is passed from the member, as the parameter was emptied by the move above.
    list = std::make_unique<BeastSelectMenuController>(*root, map, players,
                                                       [this](int enemyID) { GoToBeastDisplay(enemyID); });
    display = std::make_unique<BeastDisplayController>(*root, players);
    display->Root().SetActive(false);
}

// Needs the complete list and display types, which the header only forward-declares.
BeastPageController::~BeastPageController() = default;

void BeastPageController::Setup() {
    list->Setup();
    list->Root().SetActive(true);
    display->Root().SetActive(false);
}

void BeastPageController::GoToBeastDisplay(int enemyID) {
    sounds.Play("Page_Flip", 0);
    list->Root().SetActive(false);
    display->Root().SetActive(true);
    if (setBackToBestiary) setBackToBestiary();
    display->Setup(enemyID);
}

void BeastPageController::BackToBestiary() { Setup(); }

bool BeastPageController::OnDisplay() const { return display->Root().ActiveSelf(); }

// Searches section by section, so an enemy listed in several dungeons gives its first tile. The
// tile stays owned by its section; null means the map has none for it.
const BeastTileController* BeastPageController::Tile(int enemyID) const {
    for (const auto& section : list->Sections()) {
        for (const auto& tile : section->Tiles()) {
            if (tile->EnemyID() == enemyID) return tile.get();
        }
    }
    return nullptr;
}

}  // namespace delvyn
