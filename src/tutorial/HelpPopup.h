#pragma once
// The help popup: the game's version, and two links that open the terms of use and the privacy
// policy in the device's browser (their addresses are deployment settings, in the online settings
// file). Opened from the settings popup's help button; a World service built with the shopkeepers.
//
//   helpPopup/{dim, window/{header, titleText, versionText, termsButton, privacyButton, exitButton}}
#include <string>

#include "platform/scene/Node.h"

namespace delvyn {

class PopupStack;
class Scene;
class WebOpener;

class HelpPopup {
public:
    struct Links {
        std::string termsOfUseUrl;
        std::string privacyPolicyUrl;
    };

    // `web` may be null (nothing opens); `appVersion` is the application's version number.
    HelpPopup(Scene& scene, PopupStack& popups, WebOpener* web, Links links, std::string appVersion);

    void Open();
    void OpenTermsOfUse();
    void OpenPrivacyPolicy();
    void ExitButton();

    bool IsOpen() const { return popup->ActiveSelf(); }
    Node& GetNode() const { return *popup; }
    const std::string& VersionText() const;

private:
    void Build(Scene& scene);
    void OpenLink(const std::string& url, const char* what);

    PopupStack& popups;
    WebOpener* web;
    Links links;
    std::string appVersion;
    Node* popup = nullptr;
    RichText* versionText = nullptr;
};

}  // namespace delvyn
