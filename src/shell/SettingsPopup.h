#pragma once
// The settings popup: music and effect volumes with plus and minus buttons (shown as volume x 10),
// the account-link offer (asked of the game through ShellRequests), the help page and the icon
// credit. A World service.
//
//   settingsPopup/window/{titleText, bgRow/{bgMinusButton, bgVolumeText, bgPlusButton},
//                         sfxRow/{sfxMinusButton, sfxVolumeText, sfxPlusButton},
//                         syncButton, helpButton, exitButton, creditText}
#include <functional>

#include "platform/scene/Node.h"

namespace delvyn {

class GameSpeed;
class PopupStack;
class ShellRequests;

class SettingsPopup {
public:
    static constexpr float VOLUME_STEP = 0.1f;
    static constexpr float MIN_VOLUME = 0.05f;  // below this the minus button is off
    static constexpr const char* ICON_CREDIT =
        "Icons from game-icons.net by Lorc, Delapouite and contributors, licensed CC BY 3.0";

    SettingsPopup(Scene& scene, PopupStack& popups, ShellRequests& requests, GameSpeed& speed);
    static SettingsPopup& Instance();

    void OpenButton();
    void ExitButton();
    void SyncButton();
    void HelpButton();
    // Normal, double, instant: the next pace, shown on the button.
    void SpeedButton();
    void BGVolumeChange(float changeAmount);
    void SFXVolumeChange(float changeAmount);
    void BGMusicButtonCheck(float amount);
    void SFXButtonCheck(float amount);

    // The help page; wired by the help popup, which sits above the shell.
    std::function<void()> openHelp;

    // volume x 10, to the nearest integer with halves to the even neighbour.
    static int VolumeDisplay(float volume);

    Node& GetNode() const { return *popup; }
    bool IsOpen() const { return popup->ActiveSelf(); }

private:
    void Build(Scene& scene);
    static void SetButtons(Node& minus, Node& plus, float amount);

    PopupStack& popups;
    ShellRequests& requests;
    GameSpeed& speed;
    Node* popup = nullptr;
    Node* speedButton = nullptr;
    Node* bgMinus = nullptr;
    Node* bgPlus = nullptr;
    Node* sfxMinus = nullptr;
    Node* sfxPlus = nullptr;
    RichText* bgVolumeText = nullptr;
    RichText* sfxVolumeText = nullptr;
};

}  // namespace delvyn
