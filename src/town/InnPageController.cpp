/*
 * Puts the armory under a header and a back button. The root starts inactive, so Setup has to run
 * on opening: it turns the page on, forgets a pending return and sets up the armory. The armory's
 * callback raises backToArmory, which Back uses to choose between the list and closing.
 */
#include "town/InnPageController.h"

#include "audio/SoundCues.h"
#include "town/ArmoryPageController.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {
// Below the top bar, which stays in view over the panel.
constexpr float HEADER_Y = -640.0f;
}  // namespace

InnPageController::InnPageController(Node& parent, ArmoryMap map, PlayerController& players, SoundCues& cues,
                                     PotionConfirmMenuController& confirm, std::function<void()> closePanel)
    : sounds(cues), close(std::move(closePanel)) {
    root = &UiKit::Panel(parent, "innPage", {Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT}, UiPalette::Panel());
    UiKit::Label(*root, "headerText", TITLE, {600, 100}, 56).SetPosition(0, HEADER_Y);
    backButton = &UiKit::Button(*root, "backButton", "BACK", {200, 90}, [this] { Back(); });
    backButton->SetPosition(-400, HEADER_Y);
    armory = std::make_unique<ArmoryPageController>(*root, std::move(map), players, sounds, confirm);
    armory->SetBackToArmory([this] { SetBackToArmory(); });
    root->SetActive(false);
}

// Defined where ArmoryPageController is complete, as unique_ptr needs to delete it.
InnPageController::~InnPageController() = default;

void InnPageController::Setup() {
    root->SetActive(true);
    backToArmory = false;
    armory->Setup();
}

void InnPageController::SetBackToArmory() { backToArmory = true; }

void InnPageController::Back() {
    // Both must hold: if the flag is still up but no gear page is on display, the press closes the
    // panel.
    if (backToArmory && armory->OnDisplay()) {
        backToArmory = false;
        sounds.Play("Page_Flip", 0);
        armory->BackToArmory();
        return;
    }
    if (close) close();
}

}  // namespace delvyn
