#pragma once
// The confirmation dialog through which every spend is confirmed and every "not enough" notice is
// shown (one per World). SetupNew fills it by type and opens it on top of the current screen;
// ConfirmButton runs the confirm action, NoButton the no action (once), ExitButton only closes.
#include <functional>
#include <string>

#include "platform/scene/Node.h"
#include "shell/ConfirmType.h"

namespace delvyn {

class PotionConfirmMenuController {
public:
    static constexpr const char* NOT_ENOUGH_GEMS_TEXT = "Oops!\nYou don't have enough <color=#A4B5FF>GEMS</color>.";
    static constexpr const char* NOT_ENOUGH_COINS_TEXT = "Oops!\n You do not have enough <color=#FFE400>COINS</color>.";
    static constexpr const char* NOT_ENOUGH_TICKETS_TEXT =
        "Oops! You do not have enough <color=#FFE400>TICKETS</color>. Get some more in the Endless Dungeon!";

    // Builds the dialog's nodes under `parent` (the scene root).
    explicit PotionConfirmMenuController(Node& parent);
    ~PotionConfirmMenuController();
    PotionConfirmMenuController(const PotionConfirmMenuController&) = delete;
    PotionConfirmMenuController& operator=(const PotionConfirmMenuController&) = delete;

    static PotionConfirmMenuController& Instance();

    void SetupNew(const std::string& paragraph, ConfirmType cType, std::function<void()> onConfirmButtonClick,
                  std::function<void()> onNoButtonClick = {});
    void ConfirmButton();
    void NoButton();
    void ExitButton();

    bool IsOpen() const { return dialog->ActiveSelf(); }
    ConfirmType CurrentType() const { return currentType; }
    const std::string& ShownText() const;
    Node& Root() const { return *dialog; }

    // The text a type shows for `paragraph`.
    static std::string TextFor(ConfirmType cType, const std::string& paragraph);

private:
    void Close();

    Node* dialog;
    RichText* paragraphText;
    Node* confirmButton;
    Node* noButton;
    Node* closeButton;
    ConfirmType currentType = ConfirmType::Confirm;
    std::function<void()> onConfirm;
    std::function<void()> onNo;
};

}  // namespace delvyn
