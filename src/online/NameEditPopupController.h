#pragma once
// The popup for choosing or changing the display name (scene node "nameEditPopup"). Submit checks
// the input in this order: empty -> a message, popup stays; holds a listed word (TextUtility) -> a
// message, popup stays; otherwise the name is stored (PlayerAccounts::UpdateAccountName), the
// caller's action runs and the popup closes. No length or character rule applies to names; the
// input field itself takes at most MAX_INPUT_LENGTH bytes, as platform text fields do.
#include <functional>
#include <string>

#include "platform/Scene.h"

namespace delvyn {

class PopupStack;
class GenericErrorController;
class PlayerAccounts;
class TextUtility;

class NameEditPopupController : public Behaviour {
public:
    static constexpr const char* EMPTY_NAME_TEXT = "Username cannot be empty.\n Please input a name and try again.";
    static constexpr const char* INAPPROPRIATE_NAME_TEXT =
        "The name you have chosen is inappropriate.\nPlease choose another.";
    static constexpr const char* CHOOSE_HEADING = "CHOOSE YOUR NAME";
    static constexpr const char* CHANGE_HEADING = "CHANGE YOUR NAME";
    static constexpr size_t MAX_INPUT_LENGTH = 256;

    NameEditPopupController(Scene& scene, PlayerAccounts& accounts, TextUtility& text, GenericErrorController& messages,
                            PopupStack& popups);

    static NameEditPopupController& Instance();

    // editName false: the heading for a first name; true: for a change.
    void Setup(bool editName, std::function<void()> afterAction);
    // What the player typed (the platform's text field, or automation).
    void SetInputText(const std::string& text);
    void SubmitButton();
    void ClosePopup();

    bool IsShowing() const;
    const std::string& InputText() const { return input; }
    std::string Heading() const;

private:
    PopupStack& popups;
    PlayerAccounts& accounts;
    TextUtility& text;
    GenericErrorController& messages;
    Node* root = nullptr;
    Node* headingText = nullptr;
    Node* inputField = nullptr;
    std::string input;
    std::function<void()> after;
};

}  // namespace delvyn
