#pragma once
// One dungeon's plate in the dungeon list. Its state comes from the player's progress in the
// dungeon's unlock zone: open (tap chooses the dungeon; "new" before its first attempt), locked but
// unlockable (the required zone is complete or the level is reached: tap offers the unlock for
// coins or gems) or locked (the required level, not tappable).
//
//   dungeonPlate<DungeonID>
//     lockImage
//     lockedState/levelText
//     unlockableState/{picture, nameText, coinsText, gemsText, unlockImage}
//     openState/{picture, nameText, newImage}
//     unlockBurst
#include <memory>
#include <string>

#include "content/Dungeon.h"
#include "platform/Scene.h"

namespace delvyn {

class DungeonZoneSelectController;

class DungeonPlateController {
public:
    enum class State { Locked, Unlockable, Open };

    DungeonPlateController(Node& parent, std::shared_ptr<const Dungeon> dungeon);

    static std::string NodeName(int dungeonID);
    static constexpr float WIDTH = 960.0f;
    static constexpr float HEIGHT = 130.0f;
    static constexpr float BURST_SECONDS = 1.0f;

    // `spr` is the plate's picture; empty shows none.
    void Setup(std::shared_ptr<const Dungeon> dungeon, const std::string& spr, DungeonZoneSelectController& dSelectCont);
    void ChooseDungeon();
    void ShowPurchasePopup();
    // The celebration after an unlock: "burst" on the plate's burst, hidden again after a second.
    void PlayUnlockBurst();

    State GetState() const { return state; }
    bool IsTappable() const { return node->GetButton()->interactable; }
    const Dungeon& GetDungeon() const { return *dungeon; }
    Node& Root() const { return *node; }
    // The game lets the player buy the dungeon open: the zone it asks for is complete or the
    // player's level is high enough.
    static bool CanUnlock(const Dungeon& dungeon);

private:
    void OnTap();
    void HideAllStates();
    void ShowNameAndPicture(Node& stateNode);

    Node* node;
    Node* lockImage;
    Node* lockedState;
    Node* unlockableState;
    Node* openState;
    Node* unlockBurst;
    std::shared_ptr<const Dungeon> dungeon;
    std::string picture;
    DungeonZoneSelectController* panel = nullptr;
    State state = State::Locked;
};

}  // namespace delvyn
