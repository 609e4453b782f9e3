#pragma once
// The inn's page in the slide-out panel. For now it hosts the armory alone; the inn's book will
// wrap the armory as one of its sections. The back button closes the panel, or, from an armory
// gear page, returns to the armory's list. Built by the town's smith services, registered for
// SlideOutMenu::Inn.
//
//   innPage
//     headerText              "INN"
//     backButton/label
//     armory                  (see ArmoryPageController)
#include <functional>
#include <memory>

#include "content/ArmoryMap.h"
#include "platform/Scene.h"

namespace delvyn {

class ArmoryPageController;
class PlayerController;
class PotionConfirmMenuController;
class SoundCues;

class InnPageController {
public:
    static constexpr const char* TITLE = "INN";

    InnPageController(Node& parent, ArmoryMap map, PlayerController& players, SoundCues& sounds,
                      PotionConfirmMenuController& confirm, std::function<void()> close);
    ~InnPageController();

    void Setup();
    // The back button returns from a gear page to the armory's list, once.
    void SetBackToArmory();
    // What the back button does now.
    void Back();

    Node& Root() const { return *root; }
    ArmoryPageController& Armory() const { return *armory; }

private:

    SoundCues& sounds;
    std::function<void()> close;
    Node* root;
    Node* backButton;
    std::unique_ptr<ArmoryPageController> armory;
    bool backToArmory = false;
};

}  // namespace delvyn
