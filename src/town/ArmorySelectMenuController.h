#pragma once
// The armory's list: a section per dungeon of the armory's map, one under the other in the map's
// order, dragged up and down within its window. Sections out of the window are not drawn. Owned
// by the ArmoryPageController.
//
//   armoryList
//     listArea                (drag to scroll)
//     sections/section<DungeonID>...   (see ArmorySectionController)
#include <functional>
#include <memory>
#include <vector>

#include "content/ArmoryMap.h"
#include "platform/Scene.h"

namespace delvyn {

class ArmorySectionController;
class PlayerController;

class ArmorySelectMenuController {
public:
    static constexpr float LIST_TOP = -520.0f;
    static constexpr float VIEW_HEIGHT = 1250.0f;

    ArmorySelectMenuController(Node& parent, const ArmoryMap& map, PlayerController& players,
                               const std::function<void(int)>& onTileTap);
    ~ArmorySelectMenuController();

    void Setup();
    void Scroll(float dy);

    Node& Root() const { return *root; }
    const std::vector<std::unique_ptr<ArmorySectionController>>& Sections() const { return sections; }
    float ScrollOffset() const { return offset; }

private:
    void Arrange();

    Node* root;
    Node* sectionList;
    std::vector<std::unique_ptr<ArmorySectionController>> sections;
    float offset = 0.0f;
    float contentHeight = 0.0f;
};

}  // namespace delvyn
