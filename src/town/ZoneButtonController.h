#pragma once
// One zone's button on a dungeon's zone map (or the endless map's one button). Its look follows
// the player's progress in the zone: complete (check mark), unlocked (a "new" label before the
// first attempt) or locked (lock, not tappable). Tapping it lights its glow, puts out the others on
// the map and selects the zone at the portal.
//
//   zoneGlow<ZoneID>          (zoneGlowEndless; behind the button)
//   zoneButton<ZoneID>        (zoneButtonEndless on the endless map)
//     numberText
//     startLabel
//     checkMark
//     lockImage
//     newLabel
#include <string>

#include "platform/Scene.h"
#include "profile/PlayerZone.h"

namespace delvyn {

class PortalController;
class ZoneMapController;

class ZoneButtonController {
public:
    enum class Kind { Start, Normal, Boss, Endless };

    // `number` is the zone's place on its map, from 1.
    ZoneButtonController(Node& parent, int zoneID, int number, Kind kind);

    static std::string NodeName(int zoneID);
    static constexpr const char* ENDLESS_NODE_NAME = "zoneButtonEndless";

    // A missing record is shown as a locked zone.
    void Setup(const PlayerZone* pz, ZoneMapController& zMap, PortalController& portal);
    void SetupEndless(ZoneMapController& zMap, PortalController& portal);
    void SelectThisZone();
    void ResetGlow();
    // Places the button and its glow on the map.
    void SetPosition(Vec2 position);

    int ZoneID() const { return zoneID; }
    Kind GetKind() const { return kind; }
    bool IsTappable() const { return node->GetButton()->interactable; }
    bool IsGlowing() const { return glow->ActiveSelf(); }
    Node& Root() const { return *node; }

private:
    Node& AddPart(const char* name, Vec2 position, Vec2 size);

    Node* node;
    Node* glow;
    Node* numberText;
    Node* startLabel;
    Node* checkMark;
    Node* lockImage;
    Node* newLabel;
    int zoneID;
    Kind kind;
    ZoneMapController* zoneMap = nullptr;
    PortalController* portal = nullptr;
};

}  // namespace delvyn
