#pragma once
// One row of the inn's statistics page: a name and its value, on the row's colour or on nothing
// so that rows alternate. The player's name row has an edit button that asks the statistics page
// for the name popup. Owned by the StatsPageController, which rebuilds its rows each time it opens.
//
//   <name>
//     background, keyText, valueText
//     editButton/label "EDIT"   (the name row only)
#include <functional>
#include <string>

#include "platform/Scene.h"

namespace delvyn {

class StatEntryController {
public:
    static constexpr float WIDTH = 940.0f;
    static constexpr float HEIGHT = 66.0f;

    // coloured: the row keeps its colour (otherwise its background is clear). onEdit given: the row
    // is the player's name, with an edit button.
    StatEntryController(Node& parent, const std::string& name, const std::string& key, const std::string& value,
                        bool coloured, std::function<void()> onEdit = {});

    void EditButton();

    bool Coloured() const { return coloured; }
    bool HasEditButton() const { return editButton != nullptr; }
    const std::string& KeyText() const;
    const std::string& ValueText() const;
    Node& Root() const { return *root; }

private:
    Node* root;
    Node* keyText;
    Node* valueText;
    Node* editButton = nullptr;
    std::function<void()> onEdit;
    bool coloured;
};

}  // namespace delvyn
