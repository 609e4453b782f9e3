#pragma once
// The endless dungeon's plate, first in the dungeon list once the first visit is over. Open from
// player level 10 ("new" until the first endless attempt), locked and untappable below it.
//
//   endlessPlate
//     lockedState/levelText
//     openState/{nameText, newImage}
#include "platform/Scene.h"

namespace delvyn {

class DungeonZoneSelectController;

class EndlessDungeonPlateController {
public:
    static constexpr int LEVEL_REQUIRED = 10;
    static constexpr const char* NODE_NAME = "endlessPlate";

    explicit EndlessDungeonPlateController(Node& parent);

    void Setup(DungeonZoneSelectController& dSelectCont);
    void ChooseEndless();

    bool IsOpen() const { return openState->ActiveSelf(); }
    bool IsTappable() const { return node->GetButton()->interactable; }
    bool ShowsNew() const { return newImage->ActiveInHierarchy(); }
    Node& Root() const { return *node; }

private:
    Node* node;
    Node* lockedState;
    Node* openState;
    Node* newImage;
    DungeonZoneSelectController* panel = nullptr;
};

}  // namespace delvyn
