/*
 * Builds a static help page once, hides and shows it on demand, and registers it with the popup
 * stack while it is up. Show and Close both test whether the root is active, which keeps each push
 * onto the stack matched by one pop. The background, the close button and the stack's own action
 * all end in Close.
 */
#include "town/EndlessHelpPopupController.h"

#include "audio/SoundCues.h"
#include "online/PopupLayout.h"
#include "ui/PopupStack.h"
#include "ui/UiPalette.h"

namespace delvyn {

const char* const EndlessHelpPopupController::BODY_TEXT =
    "Below the portal the dungeon never ends. Clear a pile of cards one at a time: fight the monsters, "
    "rest at the fires, open the chests and tap the traps' targets before they vanish.\n\n"
    "Between cards you may DARE the next one or FLEE with what you carry. Fleeing keeps your score as "
    "your best; falling in the dark leaves only the tickets you earned.\n\n"
    "After the last pile the dungeon starts again one LAP deeper, and every lap hits harder than the "
    "one before.\n\n"
    "RUNES live in your runebook. Use one when it glows ready; it works for a while, then rests "
    "while you flip cards until it is ready again.\n\n"
    "SHOPS wait between piles. Spend the blue coins you find on gear and runes; they are worth "
    "nothing outside. Every shop you reach pays TICKETS, and tickets go home with you.\n\n"
    "Your SCORE grows with every card you clear. Flee with a better one than before to climb the "
    "leaderboard.";

EndlessHelpPopupController::EndlessHelpPopupController(Scene& scene, PopupStack& stack, SoundCues& cues)
    : popups(stack), sounds(cues) {
    root = &PopupLayout::Root(scene, "endlessHelpPopup", PopupLayout::POPUP_LAYER);
    PopupLayout::Background(*root, [this] { Close(); });
    Node& panel = PopupLayout::Panel(*root, 960, 1560);
    PopupLayout::Label(panel, "titleText", TITLE_TEXT, -680, 60).GetText()->SetColor(UiPalette::Gold());
    Node& body = PopupLayout::Label(panel, "bodyText", BODY_TEXT, -10, 36);
    // Keeps the label's width and replaces its height with room for the whole page. Centred at
    // -10, it spans -585 to 565, between the title at -680 and the button at 660.
    body.SetSize(body.Size().x, 1150);
    body.GetText()->SetColor(UiPalette::Text());
    PopupLayout::Button(
        panel, "closeButton", "CLOSE", 0, 660, [this] { Close(); }, 360);
}

void EndlessHelpPopupController::Show() {
    // A second Show while the page is up would push it onto the stack twice.
    if (root->ActiveSelf()) return;
    root->SetActive(true);
    root->SetAsLastSibling();
    popups.Push(*root, [this] { Close(); });
}

void EndlessHelpPopupController::Close() {
    // Whichever way of closing comes first does the work; a repeated call finds the root inactive,
    // so the sound and the pop happen once per showing.
    if (!root->ActiveSelf()) return;
    sounds.Play("Generic_Button", 0);
    root->SetActive(false);
    popups.Pop(*root);
}

}  // namespace delvyn
