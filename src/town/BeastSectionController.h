#pragma once
// One dungeon's part of the bestiary: the dungeon's name and a tile per enemy the bestiary's map
// gives it, two to a row. Hidden when the catalogue has no such dungeon; while the dungeon's
// unlock zone is locked for the player it shows its locked part instead, though its tiles are set
// up all the same. Owned by the BeastSelectMenuController.
//
//   section<DungeonID>
//     unlocked/{titleText, tiles/tile<EnemyID>...}
//     locked/{titleText, plate/{lockIcon, label "LOCKED"}}
#include <functional>
#include <memory>
#include <vector>

#include "content/BestiaryMap.h"
#include "platform/Scene.h"

namespace delvyn {

class BeastTileController;
class PlayerController;

class BeastSectionController {
public:
    static constexpr int TILES_PER_ROW = 2;
    static constexpr float COLUMN_OFFSET = 230.0f;
    static constexpr float ROW_SPACING = 160.0f;
    static constexpr float TITLE_HEIGHT = 80.0f;
    static constexpr float LOCKED_HEIGHT = 200.0f;

    BeastSectionController(Node& parent, const BestiarySection& section, PlayerController& players,
                           const std::function<void(int)>& onTileTap);
    ~BeastSectionController();

    void Setup();

    int DungeonID() const { return dungeonID; }
    // Its dungeon is in the catalogue (the list may still leave it out of the window).
    bool IsShown() const { return shown; }
    void SetInView(bool inView) { root->SetActive(shown && inView); }
    bool IsLocked() const { return locked->ActiveSelf(); }
    // The height the section takes in the list as it is shown now.
    float Height() const;
    Node& Root() const { return *root; }
    const std::vector<std::unique_ptr<BeastTileController>>& Tiles() const { return tiles; }

private:
    int dungeonID;
    PlayerController& players;
    Node* root;
    Node* unlocked;
    Node* locked;
    Node* unlockedTitle;
    Node* lockedTitle;
    std::vector<std::unique_ptr<BeastTileController>> tiles;
    bool shown = false;
};

}  // namespace delvyn
