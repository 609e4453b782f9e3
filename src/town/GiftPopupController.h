#pragma once
// The popup that hands a gift over: its name and message, and what it brings. The gift is granted
// as it is shown, once per gift name: its name goes into the player's claimed gifts and its gems
// and coins are paid, each saved and counted on the top bar. One per World; the town's greeting
// opens it.
//
//   giftPopup
//     background
//     panel
//       giftIcon
//       titleText
//       messageText
//       rewardText
//       closeButton/label
//       burst                 (half a second after it opens)
#include <optional>

#include "content/Gift.h"
#include "platform/Scene.h"

namespace delvyn {

class NewTopBarController;
class PlayerController;
class PopupStack;
class SoundCues;
class TweenRunner;

class GiftPopupController : public Behaviour {
public:
    static constexpr float BURST_DELAY_SECONDS = 0.5f;
    // The gift's name is its key, not a title: the popup says what it is in the message.
    static constexpr const char* TITLE_TEXT = "A GIFT FOR YOU!";

    GiftPopupController(Scene& scene, PopupStack& popups, PlayerController& players, NewTopBarController& topBar,
                        SoundCues& sounds, TweenRunner& tweens);
    static GiftPopupController& Instance();

    // Grants the gift and shows it; a gift already claimed under its name is neither shown nor paid.
    bool SetupPopup(const Gift& gift);
    void ClosePopup();

    bool IsShowing() const;
    const std::optional<Gift>& Shown() const { return shown; }

private:
    Sequence Celebrate();

    PopupStack& popups;
    PlayerController& players;
    NewTopBarController& topBar;
    SoundCues& sounds;
    TweenRunner& tweens;
    Node* root;
    Node* panel;
    Node* titleText;
    Node* messageText;
    Node* rewardText;
    std::optional<Gift> shown;
};

}  // namespace delvyn
