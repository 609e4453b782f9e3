#pragma once
// The popup shown when the content needs a newer application (scene node "forcedUpdatePopup").
// It has no way to close: its one button opens the game's page in the app store (a setting).
#include <string>

#include "platform/Scene.h"

namespace delvyn {

class PopupStack;
class WebOpener;

class ForcedUpdatePopupController : public Behaviour {
public:
    static constexpr const char* UPDATE_TEXT = "A NEW VERSION OF DELVYN IS AVAILABLE.\nPLEASE UPDATE TO KEEP PLAYING.";

    // `web` may be null (nothing can be opened); `appStoreUrl` is the store page's address.
    ForcedUpdatePopupController(Scene& scene, WebOpener* web, std::string appStoreUrl, PopupStack& popups);

    static ForcedUpdatePopupController& Instance();

    void Show();
    void GoToAppStore();

    bool IsShowing() const;

private:
    PopupStack& popups;
    WebOpener* web = nullptr;
    std::string appStoreUrl;
    Node* root = nullptr;
};

}  // namespace delvyn
