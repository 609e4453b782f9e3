#pragma once
// The popup that swaps a quest on the board for a new one: by watching an advertisement, or for
// SWAP_GEMS gems after the confirmation dialog (which shows its not-enough-gems notice instead
// when the player is short). Owned by the board (QuestMenuController), which it calls back.
//
//   questSwapPopup
//     shade
//     panel
//       titleText
//       watchAdButton/label
//       gemButton/label
//       closeButton/label
#include <string>

namespace delvyn {

class Node;
class PlayerController;
class PopupStack;
class PotionConfirmMenuController;
class QuestMenuController;
class SoundCues;

class QuestSwapController {
public:
    static constexpr int SWAP_GEMS = 10;

    QuestSwapController(Node& parent, PopupStack& popups, PlayerController& players, PotionConfirmMenuController& confirm,
                        SoundCues& sounds);
    ~QuestSwapController() = default;

    // Opens the popup for the board's stored slot.
    void Setup(QuestMenuController& qMenu);
    void ExitPopup();
    void OnWatchAdClick();
    void OnGemClick();

    bool IsOpen() const;
    Node& Root() const { return *root; }
    // The confirmation dialog's question for a paid swap.
    static std::string SwapQuestion();

private:
    PopupStack& popups;
    PlayerController& players;
    PotionConfirmMenuController& confirm;
    SoundCues& sounds;
    Node* root;
    QuestMenuController* menu = nullptr;
};

}  // namespace delvyn
