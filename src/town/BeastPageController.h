#pragma once
// The bestiary: every enemy of the bestiary's map by dungeon, named once the player has met it,
// with a golden badge for each golden enemy beaten, and a page for the one tapped. It is a section
// of the inn's book, which calls Setup when the section opens; when an enemy's page opens the
// bestiary hands the book, through the action given to SetBackToBestiary, the way back to the
// list (BackToBestiary), so that the book's back button leads there.
//
//   bestiary
//     bestiaryList            (see BeastSelectMenuController)
//     beastDisplay            (see BeastDisplayController)
#include <functional>
#include <memory>

#include "content/BestiaryMap.h"
#include "platform/Scene.h"

namespace delvyn {

class BeastDisplayController;
class BeastSelectMenuController;
class BeastTileController;
class PlayerController;
class SoundCues;

class BeastPageController {
public:
    BeastPageController(Node& parent, BestiaryMap map, PlayerController& players, SoundCues& sounds);
    ~BeastPageController();

    void Setup();
    void GoToBeastDisplay(int enemyID);
    // From an enemy's page back to the list.
    void BackToBestiary();
    // What the host does when an enemy's page opens: point its back button at BackToBestiary.
    void SetBackToBestiary(std::function<void()> hostSetsBack) { setBackToBestiary = std::move(hostSetsBack); }

    bool OnDisplay() const;
    // The tile of an enemy, when the map gives it one.
    const BeastTileController* Tile(int enemyID) const;
    Node& Root() const { return *root; }
    const BestiaryMap& Map() const { return map; }
    BeastSelectMenuController& List() const { return *list; }
    BeastDisplayController& Display() const { return *display; }

private:
    BestiaryMap map;
    SoundCues& sounds;
    Node* root;
    std::unique_ptr<BeastSelectMenuController> list;
    std::unique_ptr<BeastDisplayController> display;
    std::function<void()> setBackToBestiary;
};

}  // namespace delvyn
