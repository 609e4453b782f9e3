#pragma once
// One place in the row of working runes on the endless table: the rune's charging picture with
// its ready picture over it, its coloured glow and sparkle, all filled to the share of uses it has
// left, and the number of uses left. The active row owns its places and redraws them in order of
// activation.
//
//   activeRune<i>
//     outerGlow, chargingPicture, picture, activeGlow   (outerGlow, picture, activeGlow filled)
//     usesText
#include "endless/PlayerRune.h"

namespace delvyn {

class Node;

class EndlessActiveRuneSlotController {
public:
    static constexpr float SIZE = 120.0f;

    EndlessActiveRuneSlotController(Node& parent, int index);
    EndlessActiveRuneSlotController(const EndlessActiveRuneSlotController&) = delete;
    EndlessActiveRuneSlotController& operator=(const EndlessActiveRuneSlotController&) = delete;

    // The working rune this place shows, or null to hide the place.
    void Draw(const PlayerRune* rune);
    // Uses left over the rune's duration, 0..1.
    static float Fill(const PlayerRune& rune);

    Node& Root() const { return *slot; }

private:
    Node* slot;
    Node* outerGlow;
    Node* chargingPicture;
    Node* picture;
    Node* activeGlow;
    Node* usesText;
};

}  // namespace delvyn
