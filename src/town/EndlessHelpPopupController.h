#pragma once
// The endless dungeon's help page, opened from the endless map: one page saying how an attempt
// goes (dare or flee, laps, runes, shops, tickets and the score), and a close button. One per
// World, built with the town.
//
//   endlessHelpPopup
//     background          (a tap closes it)
//     panel/{titleText, bodyText, closeButton/label}
#include "platform/Scene.h"

namespace delvyn {

class PopupStack;
class SoundCues;

class EndlessHelpPopupController {
public:
    static constexpr const char* TITLE_TEXT = "THE ENDLESS DUNGEON";
    static const char* const BODY_TEXT;

    EndlessHelpPopupController(Scene& scene, PopupStack& popups, SoundCues& sounds);

    void Show();
    void Close();

    bool IsShowing() const { return root->ActiveSelf(); }
    Node& Root() const { return *root; }

private:
    PopupStack& popups;
    SoundCues& sounds;
    Node* root;
};

}  // namespace delvyn
