#pragma once
// One enemy's tile in the bestiary: the enemy card's picture and name once the player has met it,
// "???" and no tap before. The first set-up after the player has beaten the enemy's golden
// version adds the golden badge beside the tile, on the outer side of its row; it stays for good.
// Owned by its BeastSectionController.
//
//   tile<EnemyID>               (tappable once met)
//     plate, picture, nameText
//     goldenBadge               (added once, beside the tile)
#include <functional>

#include "platform/Scene.h"

namespace delvyn {

class PlayerController;

class BeastTileController {
public:
    static constexpr const char* UNKNOWN_TEXT = "???";
    static constexpr float WIDTH = 400.0f;
    static constexpr float HEIGHT = 140.0f;
    // The badge picture's own size, drawn at BADGE_SCALE of it, BADGE_OFFSET beside the centre.
    static constexpr float BADGE_SIZE = 160.0f;
    static constexpr float BADGE_SCALE = 0.6f;
    static constexpr float BADGE_OFFSET = 240.0f;

    BeastTileController(Node& parent, int enemyID, bool leftSide, PlayerController& players,
                        std::function<void(int)> onTap);

    void Setup();

    int EnemyID() const { return enemyID; }
    bool LeftSide() const { return leftSide; }
    bool IsSeen() const { return seen; }
    const Node* Badge() const { return badge; }
    const std::string& NameText() const;
    Node& Root() const { return *root; }

private:
    void AddBadge();

    int enemyID;
    bool leftSide;
    PlayerController& players;
    Node* root;
    Node* picture;
    Node* nameText;
    Node* badge = nullptr;
    bool seen = false;
};

}  // namespace delvyn
