#pragma once
// One dungeon's part of the armory: the dungeon's name and a tile per gear item the armory's map
// gives it. Hidden when the catalogue has no such dungeon; while the dungeon's unlock zone is
// locked for the player the section shows its locked part instead of its tiles. Owned by the
// ArmorySelectMenuController.
//
//   section<DungeonID>
//     unlocked/{titleText, tiles/tile<LootID>...}
//     locked/{titleText, lockIcon, label "LOCKED"}
#include <functional>
#include <memory>
#include <vector>

#include "content/ArmoryMap.h"
#include "platform/Scene.h"

namespace delvyn {

class ArmoryTileController;
class PlayerController;

class ArmorySectionController {
public:
    static constexpr int TILES_PER_ROW = 6;
    static constexpr float TILE_SPACING = 158.0f;
    static constexpr float TITLE_HEIGHT = 80.0f;
    static constexpr float LOCKED_HEIGHT = 200.0f;

    ArmorySectionController(Node& parent, const ArmorySection& section, PlayerController& players,
                            const std::function<void(int)>& onTileTap);
    ~ArmorySectionController();

    void Setup();

    int DungeonID() const { return dungeonID; }
    // Its dungeon is in the catalogue (the list may still leave it out of the window).
    bool IsShown() const { return shown; }
    void SetInView(bool inView) { root->SetActive(shown && inView); }
    bool IsLocked() const { return locked->ActiveSelf(); }
    // The height the section takes in the list as it is shown now.
    float Height() const;
    Node& Root() const { return *root; }
    const std::vector<std::unique_ptr<ArmoryTileController>>& Tiles() const { return tiles; }

private:
    int dungeonID;
    PlayerController& players;
    Node* root;
    Node* unlocked;
    Node* locked;
    Node* unlockedTitle;
    Node* lockedTitle;
    std::vector<std::unique_ptr<ArmoryTileController>> tiles;
    bool shown = false;
};

}  // namespace delvyn
