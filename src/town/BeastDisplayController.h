#pragma once
// The bestiary's page for one enemy: its card's picture, its name, its description (the catalogue
// writes line breaks as the two characters \n), the golden badge when its golden version has been
// beaten, and where it is most often found. Owned by the BeastPageController.
//
//   beastDisplay
//     picture, nameText, goldenBadge
//     descriptionText
//     mostOftenTitle "MOST OFTEN FOUND", mostOftenText
#include <string>

#include "platform/Scene.h"

namespace delvyn {

class PlayerController;

class BeastDisplayController {
public:
    static constexpr const char* MOST_OFTEN_TITLE = "MOST OFTEN FOUND";

    BeastDisplayController(Node& parent, PlayerController& players);

    void Setup(int enemyID);

    // The catalogue's text with each two-character "\n" turned into a line break.
    static std::string WithLineBreaks(const std::string& text);

    int EnemyID() const { return enemyID; }
    bool BadgeShown() const { return goldenBadge->ActiveSelf(); }
    const std::string& NameText() const;
    const std::string& DescriptionText() const;
    const std::string& MostOftenText() const;
    const std::string& Picture() const { return picture->GetImage()->sprite; }
    Node& Root() const { return *root; }

private:
    PlayerController& players;
    Node* root;
    Node* picture;
    Node* nameText;
    Node* goldenBadge;
    Node* descriptionText;
    Node* mostOftenText;
    int enemyID = 0;
};

}  // namespace delvyn
