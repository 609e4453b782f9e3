#pragma once
// One tile of the armory: a fixed piece of gear. Once the player has seen it, the tile shows its
// picture on the frame of its rarity and opens its gear page when tapped; before that it shows a
// lock and takes no taps. Owned by its ArmorySectionController.
//
//   tile<LootID>/{rarityFrame, picture, lockIcon}
#include <functional>

#include "platform/Scene.h"

namespace delvyn {

class PlayerController;

class ArmoryTileController {
public:
    static constexpr float SIZE = 140.0f;
    static constexpr const char* LOCK_PICTURE = "icon_armory_lock";
    static constexpr const char* LOCKED_FRAME = "frame_black";

    ArmoryTileController(Node& parent, int lootID, PlayerController& players, std::function<void(int)> onTap);

    void Setup();

    int LootID() const { return lootID; }
    bool IsSeen() const { return seen; }
    Node& Root() const { return *root; }

private:
    int lootID;
    PlayerController& players;
    Node* root;
    Node* frame;
    Node* picture;
    Node* lockIcon;
    bool seen = false;
};

}  // namespace delvyn
