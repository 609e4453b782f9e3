/*
 * Builds a full-canvas page of heading, fixed message and close button under a given parent,
 * keeping pointers to the root, heading and button so that heading and close action can be
 * replaced later.
 */
#include "town/PlaceholderPage.h"
#include "ui/UiKit.h"
#include "ui/UiPalette.h"

namespace delvyn {

PlaceholderPage::PlaceholderPage(Node& parent, const std::string& name, const std::string& title,
                                 std::function<void()> onClose) {
    node = &parent.AddChild(name);
    node->SetSize(Scene::CANVAS_WIDTH, Scene::CANVAS_HEIGHT);
    node->AddImage(UiKit::PANEL).tint = UiPalette::Panel();
    titleText = &node->AddChild("titleText");
    titleText->SetPosition(0, -300);
    titleText->SetSize(900, 120);
    titleText->AddText(title).SetFontSize(64);
    Node& message = node->AddChild("messageText");
    message.SetPosition(0, -60);
    message.SetSize(900, 240);
    message.AddText(MESSAGE).SetWrapWidth(900);
    closeButton = &node->AddChild("closeButton");
    closeButton->SetPosition(0, 260);
    closeButton->SetSize(360, 140);
    closeButton->AddImage(UiKit::BUTTON).tint = UiPalette::Button();
    closeButton->AddButton();
    Node& label = closeButton->AddChild("label");
    label.SetSize(340, 120);
    label.AddText("CLOSE");
    // Comes last because it writes into the button component, which exists only after AddButton.
    SetCloseAction(std::move(onClose));
}

void PlaceholderPage::SetTitle(const std::string& title) { titleText->GetText()->SetText(title); }

// Read back from the text component, so there is no second copy to keep in step with SetTitle.
std::string PlaceholderPage::Title() const { return titleText->GetText()->Text(); }

// Assigns the button's single handler, so a new action replaces the previous one.
void PlaceholderPage::SetCloseAction(std::function<void()> onClose) {
    closeButton->GetButton()->onTap = std::move(onClose);
}

}  // namespace delvyn
