#pragma once
// One dungeon's zone map (or the endless dungeon's, dungeonID -1): a picture with one button per
// zone in the dungeon's map order, the first marked as the start and a boss zone drawn larger.
// Hidden behind its mask until its plate is chosen; then it slides in ("slide_in") and lets the
// player pick a zone for the portal.
//
//   zoneMap<DungeonID>        (zoneMapEndless for the endless dungeon)
//     frame
//       background            (dragged when larger than the frame)
//         zoneGlow<ZoneID>, zoneButton<ZoneID>... / zoneGlowEndless, zoneButtonEndless
//     mask
#include <memory>
#include <string>
#include <vector>

#include "content/Dungeon.h"
#include "platform/scene/Node.h"
#include "town/MoveMapBackground.h"
#include "town/ZoneButtonController.h"

namespace delvyn {

class PortalController;

class ZoneMapController {
public:
    static constexpr int ENDLESS_DUNGEON_ID = -1;
    static constexpr float FRAME_WIDTH = 1000.0f;
    static constexpr float FRAME_HEIGHT = 840.0f;
    static constexpr float TRAIL_STEP = 34.0f;  // between footsteps of the path
    static constexpr float TRAIL_DOT = 14.0f;
    static constexpr float TRAIL_CLEARANCE = 62.0f;  // no footsteps under a button
    static constexpr float SLIDE_IN_SECONDS = 0.3f;

    // A dungeon's map with a button per zone.
    ZoneMapController(Node& parent, const Dungeon& dungeon, PortalController& portal);
    // The endless dungeon's map.
    ZoneMapController(Node& parent, PortalController& portal);
    ~ZoneMapController();

    static std::string NodeName(int dungeonID);

    // Pairs each zone with its button and the player's progress in it.
    void Setup();
    void SlideDown();
    void SlideUp();
    void ResetMap();
    void ResetSelected(const ZoneButtonController* selectedButton);
    void ShowMask();
    void HideMask();

    int DungeonID() const { return dungeonID; }
    bool IsShown() const { return node->ActiveSelf(); }
    const std::vector<std::unique_ptr<ZoneButtonController>>& Buttons() const { return buttons; }
    ZoneButtonController* ButtonForZone(int zoneID) const;
    Node& Root() const { return *node; }

private:
    void BuildFrame(float pictureHeight);
    static Vec2 ButtonPosition(size_t index, size_t count, float pictureHeight);
    void AddTrail(Vec2 from, Vec2 to, size_t index);

    Node* node = nullptr;
    Node* background = nullptr;
    Node* mask = nullptr;
    int dungeonID;
    std::vector<int> zoneIDs;  // in map order
    PortalController& portal;
    std::vector<std::unique_ptr<ZoneButtonController>> buttons;
    std::unique_ptr<MoveMapBackground> mover;
};

}  // namespace delvyn
