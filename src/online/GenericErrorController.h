#pragma once
// The message popup: a text over a dimmed background. Show() lets the player tap the background to
// close it; ShowBlockScreen() makes the background insensitive, for the places where the game
// cannot go on, and nothing closes it afterwards (a later Show changes nothing). A World service
// (GenericErrorController::Instance()) on the scene node "messagePopup".
#include <string>

#include "platform/Scene.h"

namespace delvyn {

class PopupStack;
class GenericErrorController : public Behaviour {
public:
    GenericErrorController(Scene& scene, PopupStack& popups);

    static GenericErrorController& Instance();

    void Show(const std::string& errorMessage);
    void ShowBlockScreen(const std::string& errorMessage);
    void Close();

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
