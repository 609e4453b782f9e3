/*
 * Switches between the armory's list and its gear page, showing one and hiding the other. A tile's
 * tap travels from the list to GoToArmoryDisplay, and Setup brings the list back.
 */
#include "town/ArmoryPageController.h"

#include "audio/SoundCues.h"
#include "town/ArmoryDisplayController.h"
#include "town/ArmorySelectMenuController.h"

namespace delvyn {

ArmoryPageController::ArmoryPageController(Node& parent, ArmoryMap armoryMap, PlayerController& players, SoundCues& cues,
                                           PotionConfirmMenuController& confirm)
    : map(std::move(armoryMap)), sounds(cues) {
    root = &parent.AddChild("armory");
    root->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    // The list gets the member map, because the parameter has already been moved from.
    list = std::make_unique<ArmorySelectMenuController>(*root, map, players,
                                                        [this](int lootID) { GoToArmoryDisplay(lootID); });
    display = std::make_unique<ArmoryDisplayController>(*root, players, confirm);
    display->Root().SetActive(false);
}

// Defined here, where the types held by the unique_ptrs are complete; the header only declares
// them.
ArmoryPageController::~ArmoryPageController() = default;

void ArmoryPageController::Setup() {
    list->Setup();
    list->Root().SetActive(true);
    display->Root().SetActive(false);
}

void ArmoryPageController::GoToArmoryDisplay(int lootID) {
    sounds.Play("Page_Flip", 0);
    list->Root().SetActive(false);
    display->Root().SetActive(true);
    // The host's action is optional; without one the page still opens.
    if (setBackToArmory) setBackToArmory();
    display->Setup(lootID);
}

void ArmoryPageController::BackToArmory() {
    // The list is set up again: an item just worn changes no tile, but a newly seen one may.
    Setup();
}

bool ArmoryPageController::OnDisplay() const { return display->Root().ActiveSelf(); }

}  // namespace delvyn
