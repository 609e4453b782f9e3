/*
 * Builds the help popup once, hidden, and then only shows and hides it. Open and ExitButton keep
 * two things in step, the node's active flag and its place on the PopupStack, so neither should be
 * changed alone. The link buttons meet in OpenLink, which logs a failure instead of showing it to
 * the player.
 */
#include "tutorial/HelpPopup.h"

#include "common/DebugLog.h"
#include "platform/Scene.h"
#include "platform/Web.h"
#include "shell/ShellDrawOrder.h"
#include "ui/PopupStack.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

HelpPopup::HelpPopup(Scene& scene, PopupStack& stack, WebOpener* opener, Links addresses, std::string version)
    : popups(stack), web(opener), links(std::move(addresses)), appVersion(std::move(version)) {
    Build(scene);
}

void HelpPopup::Build(Scene& scene) {
    popup = &UiKit::Screen(scene.Root(), "helpPopup");
    // Above the settings popup it is opened from.
    popup->SetSorting(ShellDrawOrder::SETTINGS_LAYER + 1, 0);
    Node& dim = popup->AddChild("dim");
    dim.SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    dim.AddImage(UiKit::RECT).tint = {0.0f, 0.0f, 0.0f, 0.65f};

    Node& window = UiKit::Panel(*popup, "window", {880, 840}, UiPalette::Panel());
    UiKit::Panel(window, "header", {800, 130}, UiPalette::PanelDark()).SetPosition(0, -320);
    Node& title = UiKit::Label(window, "titleText", "HELP", {760, 110}, 72);
    title.SetPosition(0, -320);
    title.GetText()->SetColor(UiPalette::Gold());
    Node& version = UiKit::Label(window, "versionText", "", {760, 80}, 44);
    version.SetPosition(0, -170);
    version.GetText()->SetColor(UiPalette::TextDim());
    // Kept because the text is filled in later, by Open.
    versionText = version.GetText();

    UiKit::Button(window, "termsButton", "TERMS OF USE", {600, 120}, [this] { OpenTermsOfUse(); }).SetPosition(0, -20);
    UiKit::Button(window, "privacyButton", "PRIVACY POLICY", {600, 120}, [this] {
        OpenPrivacyPolicy();
    }).SetPosition(0, 130);
    UiKit::Button(
        window, "exitButton", "CLOSE", {560, 120}, [this] { ExitButton(); }, UiPalette::ButtonMuted())
        .SetPosition(0, 300);
    // Hidden until Open, so building it at start-up shows nothing.
    popup->SetActive(false);
}

const std::string& HelpPopup::VersionText() const { return versionText->Text(); }

void HelpPopup::Open() {
    // Set on opening, so VersionText is empty until the popup has been opened once.
    versionText->SetText("Version " + appVersion);
    popup->SetActive(true);
    // The stack gets the same exit as the CLOSE button, so either way of closing hides the node
    // and pops it.
    popups.Push(*popup, [this] { ExitButton(); });
}

void HelpPopup::ExitButton() {
    popup->SetActive(false);
    popups.Pop(*popup);
}

void HelpPopup::OpenTermsOfUse() { OpenLink(links.termsOfUseUrl, "TERMS OF USE"); }
void HelpPopup::OpenPrivacyPolicy() { OpenLink(links.privacyPolicyUrl, "PRIVACY POLICY"); }

void HelpPopup::OpenLink(const std::string& url, const char* what) {
    // The browser may be null and an address may be empty; both end here, before the pointer is
    // used.
    if (!web || url.empty()) {
        AddToLog(std::string(what) + " NOT OPENED: NO ADDRESS OR NO BROWSER");
        return;
    }
    if (!web->Open(url)) AddToLog(std::string(what) + " NOT OPENED: " + url);
}

}  // namespace delvyn
