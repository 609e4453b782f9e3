#pragma once
// The bestiary's list: a section per dungeon of the bestiary's map, one under the other in the
// map's order, dragged up and down within its window. Sections out of the window are not drawn.
// Owned by the BeastPageController.
//
//   bestiaryList
//     listArea                (drag to scroll)
//     sections/section<DungeonID>...   (see BeastSectionController)
#include <functional>
#include <memory>
#include <vector>

#include "content/BestiaryMap.h"
#include "platform/Scene.h"

namespace delvyn {

class BeastSectionController;
class PlayerController;

class BeastSelectMenuController {
public:
    static constexpr float LIST_TOP = -520.0f;
    static constexpr float VIEW_HEIGHT = 1250.0f;

    BeastSelectMenuController(Node& parent, const BestiaryMap& map, PlayerController& players,
                              const std::function<void(int)>& onTileTap);
    ~BeastSelectMenuController();

    void Setup();
    void Scroll(float dy);

    Node& Root() const { return *root; }
    const std::vector<std::unique_ptr<BeastSectionController>>& Sections() const { return sections; }
    float ScrollOffset() const { return offset; }

private:
    void Arrange();

    Node* root;
    Node* sectionList;
    std::vector<std::unique_ptr<BeastSectionController>> sections;
    float offset = 0.0f;
    float contentHeight = 0.0f;
};

}  // namespace delvyn
