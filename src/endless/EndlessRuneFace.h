#pragma once
// The picture of one owned rune as the runebook shows it, in a slot and on the rune page: the
// ready or charging picture, the coloured glow behind a working rune and the sparkle over it, and
// the count of cards still to flip while it recharges. The slot or page that builds it owns its
// nodes; the face only draws into them.
//
//   <face>
//     outerGlow    (tinted with the rune's outer glow colour; shown while active)
//     picture      (readyImage, or chargingImage while charging; hidden when empty)
//     activeGlow   (the rune's activeGlow; shown while active)
//     chargeText   (cards left to charge; shown while charging)
#include "endless/PlayerRune.h"

namespace delvyn {

class Node;

class EndlessRuneFace {
public:
    // Builds the face's parts under `face`, sized to it, and draws it empty.
    explicit EndlessRuneFace(Node& face);

    // Draws `rune` in its state; null draws an empty face.
    void Draw(const PlayerRune* rune);

    Node& Root() const { return face; }

private:
    Node& face;
    Node* outerGlow;
    Node* picture;
    Node* activeGlow;
    Node* chargeText;
};

}  // namespace delvyn
