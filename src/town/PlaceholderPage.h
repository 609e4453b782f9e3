#pragma once
// A page that stands in for a menu whose building is not open yet: the building's name, a line
// saying so and a close button. Hosted by the slide-out panel for the town's menus, or shown over
// everything as a popup for the quest board, the calendar and runs not yet in the game.
//
//   <name>
//     titleText
//     messageText
//     closeButton/label
#include <functional>
#include <string>

#include "platform/scene/Node.h"

namespace delvyn {

class PlaceholderPage {
public:
    static constexpr const char* MESSAGE = "The doors are still shut.\nCome back after the next update!";

    PlaceholderPage(Node& parent, const std::string& name, const std::string& title, std::function<void()> onClose);

    void SetTitle(const std::string& title);
    std::string Title() const;
    void SetCloseAction(std::function<void()> onClose);
    Node& Root() const { return *node; }

private:
    Node* node;
    Node* titleText;
    Node* closeButton;
};

}  // namespace delvyn
