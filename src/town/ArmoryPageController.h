#pragma once
// The armory: every weapon and armour the player has seen, by dungeon, and a gear page for the
// one tapped, from which it can be worn again. It is a section of a host page (the inn's) that
// calls Setup when the section opens; when a gear page opens the armory hands the host, through
// the action given to SetBackToArmory, the way back to the list (BackToArmory), so that the
// host's back button leads there.
//
//   armory
//     armoryList              (see ArmorySelectMenuController)
//     armoryDisplay           (see ArmoryDisplayController)
#include <functional>
#include <memory>

#include "content/ArmoryMap.h"
#include "platform/Scene.h"

namespace delvyn {

class ArmoryDisplayController;
class ArmorySelectMenuController;
class PlayerController;
class PotionConfirmMenuController;
class SoundCues;

class ArmoryPageController {
public:
    ArmoryPageController(Node& parent, ArmoryMap map, PlayerController& players, SoundCues& sounds,
                         PotionConfirmMenuController& confirm);
    ~ArmoryPageController();

    void Setup();
    void GoToArmoryDisplay(int lootID);
    // From a gear page back to the list.
    void BackToArmory();
    // What the host does when a gear page opens: point its back button at BackToArmory.
    void SetBackToArmory(std::function<void()> hostSetsBack) { setBackToArmory = std::move(hostSetsBack); }

    bool OnDisplay() const;
    Node& Root() const { return *root; }
    const ArmoryMap& Map() const { return map; }
    ArmorySelectMenuController& List() const { return *list; }
    ArmoryDisplayController& Display() const { return *display; }

private:
    ArmoryMap map;
    SoundCues& sounds;
    Node* root;
    std::unique_ptr<ArmorySelectMenuController> list;
    std::unique_ptr<ArmoryDisplayController> display;
    std::function<void()> setBackToArmory;
};

}  // namespace delvyn
