#pragma once
// The bottom bar: the player's combat figures (base damage and health, the weapon's status) with
// the combat button, a drawer (`canvas`) with the worn weapon, armour and trinket, and an
// invisible button whose sixth quick tap opens the hidden log panel. `mainAnim` takes the bool
// "is_down"; `canvasAnim` takes "slide_in" (drawer open) and "slide_out". A World service.
//
//   bottomBar
//     canvas/{weaponButton, armorButton, trinketSlotButton}
//     background, damageText, healthText, weaponStatusIcon, combatButton, trinketButton,
//     debugButton
#include <functional>

#include "platform/Scene.h"

namespace delvyn {

class ShellRequests;

class MainBottomBarController : public SequenceOwner {
public:
    static constexpr float HEIGHT = 200.0f;
    static constexpr float UP_Y = Scene::CANVAS_HEIGHT * 0.5f - HEIGHT * 0.5f;  // in view
    static constexpr float DOWN_Y = UP_Y + HEIGHT + 60.0f;                      // out of view
    static constexpr float CANVAS_OPEN_Y = -HEIGHT - 30.0f;                     // the drawer above the bar
    static constexpr float CANVAS_CLOSED_Y = 0.0f;                              // tucked behind it
    static constexpr float SLIDE_SECONDS = 0.3f;
    static constexpr float TAP_RESET_SECONDS = 3.0f;
    static constexpr int TAPS_TO_OPEN_LOG = 5;  // the log opens once the count exceeds this
    static constexpr const char* GEAR_LABEL = "GEAR";
    static constexpr const char* CLOSE_LABEL = "CLOSE";
    static constexpr float TRINKET_FONT_SIZE = 36.0f;

    // The gear slots and the trinket button ask `requests` for the equipped-item popup.
    MainBottomBarController(Node& shellRoot, ShellRequests& requests);
    static MainBottomBarController& Instance();

    void Setup();
    void UpdateCombatInfo();
    void SlideUp();
    void SlideDown();
    void SlideCanvasUp();
    void SlideCanvasDown();
    void WeaponPress();
    void ArmorPress();
    void TrinketPress();
    void TapDebugInvisbleButton();
    void ResetTapCount();

    // The log panel; wired by the shell once both are built.
    std::function<void()> openLogPanel;

    Node& GetNode() const { return *bar; }
    Animator& MainAnim() const { return *mainAnim; }
    Animator& CanvasAnim() const { return *canvasAnim; }
    Node& CombatButton() const { return *combatButton; }
    Node& TrinketButton() const { return *trinketButton; }
    Node& WeaponStatusIcon() const { return *weaponStatusIcon; }
    RichText& DamageText() const { return *damageText; }
    RichText& HealthText() const { return *healthText; }
    int DebugTapCount() const { return debugTapCount; }
    bool IsExpanded() const { return isExpanded; }

private:
    void RefreshFigures();
    void SetCombatLabel(const char* label);
    void Build(Node& shellRoot);
    Sequence ResetTapCountLater();
    void ShowGear();

    ShellRequests& requests;
    Node* bar = nullptr;
    Node* canvas = nullptr;
    Animator* mainAnim = nullptr;
    Animator* canvasAnim = nullptr;
    RichText* damageText = nullptr;
    RichText* healthText = nullptr;
    Node* weaponStatusIcon = nullptr;
    Node* combatButton = nullptr;
    Node* trinketButton = nullptr;
    int debugTapCount = 0;
    bool isExpanded = false;
};

}  // namespace delvyn
