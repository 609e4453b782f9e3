#pragma once
// The sign-in choice for a player who already has an account (scene node "returningPlayerPopup"):
// Facebook, Google Play Games and, where the platform has it, Sign in with Apple; the Game Center
// button stays hidden. Every button closes the popup before its action runs; Back asks the
// new-player question again.
#include <functional>

#include "platform/Scene.h"

namespace delvyn {

class PopupStack;
class ReturningPlayerPopupController : public Behaviour {
public:
    struct Actions {
        std::function<void()> facebook;
        std::function<void()> googlePlay;
        std::function<void()> apple;
        std::function<void()> back;
    };

    ReturningPlayerPopupController(Scene& scene, bool appleSupported, PopupStack& popups);

    static ReturningPlayerPopupController& Instance();

    void SetActions(Actions buttonActions) { actions = std::move(buttonActions); }

    void Show();
    void Close();
    void FacebookButton() { Press(actions.facebook); }
    void GooglePlayButton() { Press(actions.googlePlay); }
    void AppleButton() { Press(actions.apple); }
    void GameCenterButton() {}
    void BackButton() { Press(actions.back); }

    bool IsShowing() const;

private:
    PopupStack& popups;
    void Press(const std::function<void()>& action);

    Node* root = nullptr;
    Node* googlePlayButton = nullptr;
    Node* appleButton = nullptr;
    Node* gameCenterButton = nullptr;
    bool appleSupported = false;
    Actions actions;
};

}  // namespace delvyn
