/*
 * Runs the name popup from Setup to ClosePopup. Setup comes first, as it stores the caller's
 * action, clears the input and makes the popup visible; typed text then arrives through
 * SetInputText, and SubmitButton acts on it. The string kept in `input`, not the on-screen label,
 * is what gets checked and stored. The cancel button, the popup stack's callback and a successful
 * submit all finish in ClosePopup, but only the submit runs the action.
 */
#include "online/NameEditPopupController.h"

#include "online/GenericErrorController.h"
#include "online/PlayerAccounts.h"
#include "online/PopupLayout.h"
#include "ui/PopupStack.h"
#include "online/TextUtility.h"
#include "platform/World.h"

namespace delvyn {

namespace {

// Cuts at most `limit` bytes without splitting a UTF-8 sequence.
std::string Truncated(const std::string& text, size_t limit) {
    if (text.size() <= limit) return text;
    // The byte at `end` is the first one cut off; while it is a continuation byte, the cut moves
    // back towards the start of its character. With limit 256 and a three-byte character at bytes
    // 254 to 256, `end` goes 256, 255, 254, and 254 bytes are kept.
    size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

}  // namespace

NameEditPopupController::NameEditPopupController(Scene& scene, PlayerAccounts& playerAccounts, TextUtility& rules,
                                                 GenericErrorController& popup, PopupStack& stack)
    : popups(stack), accounts(playerAccounts), text(rules), messages(popup) {
    root = &PopupLayout::Root(scene, "nameEditPopup", PopupLayout::POPUP_LAYER);
    AttachTo(*root);
    PopupLayout::Background(*root);
    Node& panel = PopupLayout::Panel(*root, 900, 800);
    headingText = &PopupLayout::Label(panel, "headingText", CHOOSE_HEADING, -250, 56);
    inputField = &PopupLayout::Label(panel, "inputField", "", -40, 48);
    inputField->AddImage().tint = Color{0.05f, 0.05f, 0.08f, 1.0f};
    PopupLayout::Button(
        panel, "submitButton", "OK", -220, 250, [this] { SubmitButton(); }, 400);
    PopupLayout::Button(
        panel, "closeButton", "CANCEL", 220, 250, [this] { ClosePopup(); }, 400);
}

NameEditPopupController& NameEditPopupController::Instance() { return delvyn::Instance<NameEditPopupController>(); }

void NameEditPopupController::Setup(bool editName, std::function<void()> afterAction) {
    after = std::move(afterAction);
    headingText->GetText()->SetText(editName ? CHANGE_HEADING : CHOOSE_HEADING);
    SetInputText("");
    root->SetActive(true);
    // Over whichever popup asked for the name (the leaderboard's own row waits for it).
    root->SetAsLastSibling();
    popups.Push(*root, [this] { ClosePopup(); });
}

void NameEditPopupController::SetInputText(const std::string& typed) {
    input = Truncated(typed, MAX_INPUT_LENGTH);
    inputField->GetText()->SetText(input);
}

void NameEditPopupController::SubmitButton() {
    if (input.empty()) {
        messages.Show(EMPTY_NAME_TEXT);
        return;
    }
    if (text.IsInappropriate(input)) {
        messages.Show(INAPPROPRIATE_NAME_TEXT);
        return;
    }
    // The local copy keeps the callable alive while it runs, even if it calls Setup, which
    // overwrites `after`. It runs after UpdateAccountName, so the new name has been handed over by
    // then.
    std::function<void()> action = after;
    accounts.UpdateAccountName(input);
    if (action) action();
    ClosePopup();
}

void NameEditPopupController::ClosePopup() {
    root->SetActive(false);
    popups.Pop(*root);
}

bool NameEditPopupController::IsShowing() const { return root->ActiveSelf(); }

std::string NameEditPopupController::Heading() const { return headingText->GetText()->Text(); }

}  // namespace delvyn
