#pragma once
// The message popup: a text over a dimmed background. Show() lets the player tap the background to
// close it; ShowBlockScreen() makes the background insensitive, for the places where the game
// cannot go on, and nothing closes it afterwards (a later Show changes nothing). It is the game's
// account problem notice: the player service's problem shows as a block screen. A World service
// (GenericErrorController::Instance()) on the scene node "messagePopup", built before the player
// service.
#include <string>

#include "platform/Scene.h"
#include "profile/AccountProblemNotice.h"

namespace delvyn {

class PopupStack;
class GenericErrorController : public Behaviour, public AccountProblemNotice {
public:
    GenericErrorController(Scene& scene, PopupStack& popups);

    static GenericErrorController& Instance();

    void Show(const std::string& errorMessage);
    void ShowBlockScreen(const std::string& errorMessage);
    void Close();
    void ShowAccountProblem(const std::string& text) override { ShowBlockScreen(text); }

    bool IsShowing() const;
    bool IsBlocking() const { return blocking; }
    // The text on show (or last shown).
    std::string Message() const;

private:
    PopupStack& popups;
    void Open(const std::string& errorMessage);

    Node* root = nullptr;
    Node* background = nullptr;
    Node* messageText = nullptr;
    bool blocking = false;
};

}  // namespace delvyn
