#include "shell/PotionConfirmMenuController.h"

#include "platform/Scene.h"
#include "platform/World.h"
#include "shell/ConfirmDialogLayout.h"
#include "ui/PopupStack.h"
#include "ui/RequireNode.h"

namespace delvyn {

PotionConfirmMenuController::PotionConfirmMenuController(Node& parent, PopupStack& stack)
    : popups(stack),
      dialog(&ConfirmDialogLayout::Build(parent)),
      paragraphText(&RequireText(*dialog, "paragraphText")),
      confirmButton(&RequireNode(*dialog, "confirmButton")),
      noButton(&RequireNode(*dialog, "noButton")),
      closeButton(&RequireNode(*dialog, "closeButton")) {
    confirmButton->AddButton().onTap = [this] { ConfirmButton(); };
    noButton->AddButton().onTap = [this] { NoButton(); };
    closeButton->AddButton().onTap = [this] { ExitButton(); };
}

PotionConfirmMenuController::~PotionConfirmMenuController() = default;

PotionConfirmMenuController& PotionConfirmMenuController::Instance() {
    return delvyn::Instance<PotionConfirmMenuController>();
}

std::string PotionConfirmMenuController::TextFor(ConfirmType cType, const std::string& paragraph) {
    switch (cType) {
        case ConfirmType::Confirm:
        case ConfirmType::GenericNotEnough: return paragraph;
        case ConfirmType::TakeToShop: return NOT_ENOUGH_GEMS_TEXT;
        case ConfirmType::Tickets: return NOT_ENOUGH_TICKETS_TEXT;
        case ConfirmType::None: break;
    }
    return NOT_ENOUGH_COINS_TEXT;
}

void PotionConfirmMenuController::SetupNew(const std::string& paragraph, ConfirmType cType,
                                           std::function<void()> onConfirmButtonClick,
                                           std::function<void()> onNoButtonClick) {
    currentType = cType;
    paragraphText->SetText(TextFor(cType, paragraph));
    const bool asks = cType == ConfirmType::Confirm;
    confirmButton->SetActive(asks);
    noButton->SetActive(asks);
    closeButton->SetActive(!asks);
    onConfirm = std::move(onConfirmButtonClick);
    onNo = std::move(onNoButtonClick);
    dialog->SetActive(true);
    dialog->SetAsLastSibling();
    popups.Push(*dialog, [this] { Back(); });
}

// The back key dismisses, it never answers: a question whose "no" leads somewhere waits for the
// player; any other dialog closes as its NO or OK button would close it.
void PotionConfirmMenuController::Back() {
    if (currentType == ConfirmType::Confirm && onNo) return;
    Close();
}

void PotionConfirmMenuController::ConfirmButton() {
    // One answer per question: a second tap that lands after the dialog closed spends nothing.
    if (!IsOpen()) return;
    // Closed first: the action may open the dialog again with a new question.
    std::function<void()> action = std::move(onConfirm);
    onConfirm = nullptr;
    Close();
    if (action) action();
}

void PotionConfirmMenuController::NoButton() {
    std::function<void()> action = std::move(onNo);
    onNo = nullptr;
    Close();
    if (action) action();
}

void PotionConfirmMenuController::ExitButton() { Close(); }

const std::string& PotionConfirmMenuController::ShownText() const { return paragraphText->Text(); }

void PotionConfirmMenuController::Close() {
    dialog->SetActive(false);
    popups.Pop(*dialog);
}

}  // namespace delvyn
