/*
 * Builds the settings window once, hidden, and answers its buttons. Opening it reads the volumes
 * afresh, shows the window and puts it on the popup stack; closing hides it and takes it off
 * again. The volumes live in the audio player: each tap reads the current one, steps it, hands it
 * back and refreshes the number and the two buttons. Audio services are looked up at every use, so
 * the window also works without them.
 */
#include "shell/SettingsPopup.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioPlayerController.h"
#include "audio/SoundEffectUtility.h"
#include "common/GameMath.h"
#include "platform/World.h"
#include "shell/GameSpeed.h"
#include "shell/ShellDrawOrder.h"
#include "shell/ShellRequests.h"
#include "ui/PopupStack.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

namespace {

// Null when there is no current world or it lacks the service, so every caller checks the result
// before using it.
template <class T>
T* Find() {
    World* world = World::Current();
    return world ? world->TryGet<T>() : nullptr;
}

// Volumes stay in 0..1 on the hundredths, so ten steps of 0.1 land exactly on 1 and 0.
float NextVolume(float current, float change) {
    // The clamp comes after the rounding: 0.95 plus 0.1 gives 1.05, which becomes 1.
    return std::clamp(std::round((current + change) * 100.0f) / 100.0f, 0.0f, 1.0f);
}

// The node must already carry a button, as the pointer is used unchecked. Fading to 0.4 shows the
// player that taps are off.
void SetInteractable(Node& button, bool on) {
    button.GetButton()->interactable = on;
    button.SetOpacity(on ? 1.0f : 0.4f);
}

// The name has to end in "Row": its last three letters are cut off to name the children, and Build
// finds them again by those names, such as "bgMinusButton".
Node& VolumeRow(Node& window, const std::string& name, const std::string& title, float y, std::function<void()> minus,
                std::function<void()> plus) {
    Node& row = window.AddChild(name);
    row.SetSize(760, 150);
    row.SetPosition(0, y);
    UiKit::Label(row, "label", title, {300, 80}, 48, TextAlign::Left).SetPosition(-220, 0);
    const std::string prefix = name.substr(0, name.size() - 3);  // "bgRow" -> "bg"
    UiKit::Button(row, prefix + "MinusButton", "-", {110, 110}, std::move(minus)).SetPosition(80, 0);
    Node& value = UiKit::Label(row, prefix + "VolumeText", "0", {120, 90}, 60);
    value.SetPosition(200, 0);
    value.GetText()->SetColor(UiPalette::Gold());
    UiKit::Button(row, prefix + "PlusButton", "+", {110, 110}, std::move(plus)).SetPosition(320, 0);
    return row;
}

}  // namespace

// The references are set before Build runs, which already reads the current speed for its button's
// label.
SettingsPopup::SettingsPopup(Scene& scene, PopupStack& stack, ShellRequests& shellRequests, GameSpeed& gameSpeed)
    : popups(stack), requests(shellRequests), speed(gameSpeed) {
    Build(scene);
}

SettingsPopup& SettingsPopup::Instance() { return delvyn::Instance<SettingsPopup>(); }

void SettingsPopup::Build(Scene& scene) {
    popup = &UiKit::Screen(scene.Root(), "settingsPopup");
    popup->SetSorting(ShellDrawOrder::SETTINGS_LAYER, 0);
    Node& dim = popup->AddChild("dim");
    dim.SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    dim.AddImage(UiKit::RECT).tint = {0.0f, 0.0f, 0.0f, 0.65f};

    Node& window = UiKit::Panel(*popup, "window", {880, 1140}, UiPalette::Panel());
    UiKit::Panel(window, "header", {800, 130}, UiPalette::PanelDark()).SetPosition(0, -470);
    Node& title = UiKit::Label(window, "titleText", "SETTINGS", {760, 110}, 72);
    title.SetPosition(0, -470);
    title.GetText()->SetColor(UiPalette::Gold());

    Node& bgRow = VolumeRow(
        window, "bgRow", "MUSIC", -280, [this] { BGVolumeChange(-VOLUME_STEP); }, [this] { BGVolumeChange(VOLUME_STEP); });
    Node& sfxRow = VolumeRow(
        window, "sfxRow", "SOUND", -130, [this] { SFXVolumeChange(-VOLUME_STEP); },
        [this] { SFXVolumeChange(VOLUME_STEP); });
    // The parts that change later are kept as pointers. A name that differs from the one VolumeRow
    // made would break these lookups, as the text lines use the found node at once.
    bgMinus = bgRow.FindChild("bgMinusButton");
    bgPlus = bgRow.FindChild("bgPlusButton");
    bgVolumeText = bgRow.FindChild("bgVolumeText")->GetText();
    sfxMinus = sfxRow.FindChild("sfxMinusButton");
    sfxPlus = sfxRow.FindChild("sfxPlusButton");
    sfxVolumeText = sfxRow.FindChild("sfxVolumeText")->GetText();

    Node& speedRow = window.AddChild("speedRow");
    speedRow.SetPosition(0, 20);
    UiKit::Label(speedRow, "label", "SPEED", {300, 80}, 48, TextAlign::Left).SetPosition(-220, 0);
    speedButton = &UiKit::Button(speedRow, "speedButton", GameSpeed::Label(speed.Current()), {350, 110},
                                 [this] { SpeedButton(); });
    speedButton->SetPosition(200, 0);

    UiKit::Button(window, "syncButton", "LINK ACCOUNT", {560, 120}, [this] { SyncButton(); }).SetPosition(0, 165);
    UiKit::Button(window, "helpButton", "HELP", {560, 120}, [this] { HelpButton(); }).SetPosition(0, 300);
    UiKit::Button(
        window, "exitButton", "CLOSE", {560, 120}, [this] { ExitButton(); }, UiPalette::ButtonMuted())
        .SetPosition(0, 435);
    Node& credit = UiKit::Label(window, "creditText", ICON_CREDIT, {760, 90}, 28);
    credit.SetPosition(0, 520);
    credit.GetText()->SetColor(UiPalette::TextDim());

    popup->SetActive(false);
}

// Turns 0..1 into 0..10, so 0.7 shows as 7. Rounding absorbs the small float error that cutting
// off could turn into a number one too low.
int SettingsPopup::VolumeDisplay(float volume) { return RoundToInt(volume * 10.0f); }

// Both buttons are switched on first, so one that was greyed at an end comes back as soon as the
// volume leaves it. Then plus goes off at full volume and minus goes off below MIN_VOLUME.
void SettingsPopup::SetButtons(Node& minus, Node& plus, float amount) {
    SetInteractable(minus, true);
    SetInteractable(plus, true);
    if (amount >= 1.0f) SetInteractable(plus, false);
    if (amount < MIN_VOLUME) SetInteractable(minus, false);
}

void SettingsPopup::BGMusicButtonCheck(float amount) { SetButtons(*bgMinus, *bgPlus, amount); }

void SettingsPopup::SFXButtonCheck(float amount) { SetButtons(*sfxMinus, *sfxPlus, amount); }

// The volumes may have changed since the last opening, so they are read again here. Without an
// audio player the window still opens, with its numbers and buttons left as they were.
void SettingsPopup::OpenButton() {
    if (AudioPlayerController* audio = Find<AudioPlayerController>()) {
        const float bg = audio->GetBGMusicVolume();
        const float sfx = audio->GetSFXVolume();
        bgVolumeText->SetText(std::to_string(VolumeDisplay(bg)));
        sfxVolumeText->SetText(std::to_string(VolumeDisplay(sfx)));
        BGMusicButtonCheck(bg);
        SFXButtonCheck(sfx);
    }
    popup->SetActive(true);
    popups.Push(*popup, [this] { ExitButton(); });
}

// Serves the CLOSE button, the callback given to the popup stack and SyncButton. Hiding and
// popping belong together: a hidden window left on the stack would still be registered there as
// open.
void SettingsPopup::ExitButton() {
    popup->SetActive(false);
    popups.Pop(*popup);
}

// Unlike the help page, the account offer does not leave the settings open: they close once it has
// been requested.
void SettingsPopup::SyncButton() {
    requests.OpenAccountLinkOffer();
    ExitButton();
}

void SettingsPopup::SpeedButton() {
    if (SoundEffectUtility* sounds = Find<SoundEffectUtility>()) sounds->PlayRandom("Generic_Button", 2);
    speed.Next();
    // Read after Next, so the label names the speed now in force.
    speedButton->FindChild("label")->GetText()->SetText(GameSpeed::Label(speed.Current()));
}

// The help page opens over the settings, which stay open beneath it.
void SettingsPopup::HelpButton() {
    if (SoundEffectUtility* sounds = Find<SoundEffectUtility>()) sounds->PlayRandom("Generic_Button", 2);
    // With no help action set, the tap only makes its sound.
    if (openHelp) openHelp();
}

// Without an audio player nothing happens, not even the click. Otherwise the stepped value goes to
// the player, the buttons and the number alike, so the three agree.
void SettingsPopup::BGVolumeChange(float changeAmount) {
    AudioPlayerController* audio = Find<AudioPlayerController>();
    if (!audio) return;
    const float volume = NextVolume(audio->GetBGMusicVolume(), changeAmount);
    audio->ChangeBGMusicVolume(volume);
    BGMusicButtonCheck(volume);
    bgVolumeText->SetText(std::to_string(VolumeDisplay(volume)));
    if (SoundEffectUtility* sounds = Find<SoundEffectUtility>()) sounds->PlayRandom("Generic_Button", 2);
}

// The same path for the sound effects. The click comes last, after the new volume has been handed
// over; started earlier, it could only use the old one.
void SettingsPopup::SFXVolumeChange(float changeAmount) {
    AudioPlayerController* audio = Find<AudioPlayerController>();
    if (!audio) return;
    const float volume = NextVolume(audio->GetSFXVolume(), changeAmount);
    audio->ChangeSFXVolume(volume);
    SFXButtonCheck(volume);
    sfxVolumeText->SetText(std::to_string(VolumeDisplay(volume)));
    if (SoundEffectUtility* sounds = Find<SoundEffectUtility>()) sounds->PlayRandom("Generic_Button", 2);
}

}  // namespace delvyn
