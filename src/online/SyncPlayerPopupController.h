#pragma once
// The offer to link the account to a sign-in service (scene node "syncPopup"). For Facebook, Sign
// in with Apple (where the platform has it) and Google Play Games it shows the service's button
// when the record has no id for it, or its linked mark when it has; Game Center stays hidden. A
// service button closes the popup and starts the link; No thanks tells the player, the first time
// only, where to find the offer again.
#include <functional>

#include "platform/Scene.h"
#include "platform/Settings.h"

namespace delvyn {

class PopupStack;
class GenericErrorController;
class PlayerController;

class SyncPlayerPopupController : public Behaviour {
public:
    static constexpr const char* HAS_DENIED_SYNC = "HAS_DENIED_SYNC";
    static constexpr const char* DENIED_HINT = "You can sync your account in the settings at any time.";

    struct Actions {
        std::function<void()> facebook;
        std::function<void()> googlePlay;
        std::function<void()> apple;
    };

    SyncPlayerPopupController(Scene& scene, PlayerController& players, KeyValueStore& settings,
                              GenericErrorController& messages, bool appleSupported, PopupStack& popups);

    static SyncPlayerPopupController& Instance();

    void SetActions(Actions buttonActions) { actions = std::move(buttonActions); }

    void Show();
    void Close();
    void FacebookButton() { Press(actions.facebook); }
    void GooglePlayButton() { Press(actions.googlePlay); }
    void AppleButton() { Press(actions.apple); }
    void NoThanksButton();

    bool IsShowing() const;

private:
    PopupStack& popups;
    struct Item {
        Node* button = nullptr;
        Node* linked = nullptr;
        void Show(bool isLinked, bool offered) const;
    };

    Item AddItem(Node& panel, const char* name, const char* label, float y, std::function<void()> onTap);
    void Press(const std::function<void()>& action);

    PlayerController& players;
    KeyValueStore& settings;
    GenericErrorController& messages;
    bool appleSupported = false;
    Node* root = nullptr;
    Item facebook;
    Item apple;
    Item googlePlay;
    Item gameCenter;
    Actions actions;
};

}  // namespace delvyn
