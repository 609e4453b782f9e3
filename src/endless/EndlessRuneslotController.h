#pragma once
// One of the runebook's six rune slots: a stone socket that shows the owned rune of its index in
// its state, and tells the runebook when it is tapped so the rune goes onto the rune page. The
// runebook owns its slots and redraws them whenever the runes change.
//
//   runeSlot<i>            (the socket; tapped to show its rune)
//     face/{outerGlow, picture, activeGlow, chargeText}
#include <functional>

#include "endless/EndlessRuneFace.h"
#include "endless/PlayerRune.h"

namespace delvyn {

class Node;

class EndlessRuneslotController {
public:
    static constexpr float SIZE = 190.0f;

    // Builds slot `index` under `parent`; `onTap` hears its index.
    EndlessRuneslotController(Node& parent, int index, std::function<void(int index)> onTap);
    EndlessRuneslotController(const EndlessRuneslotController&) = delete;
    EndlessRuneslotController& operator=(const EndlessRuneslotController&) = delete;

    // The rune this slot holds, or null for an empty slot.
    void Draw(const PlayerRune* rune);
    bool HoldsRune() const { return holdsRune; }

    Node& Root() const { return *slot; }
    int Index() const { return index; }

private:
    Node* slot;
    int index;
    EndlessRuneFace face;
    bool holdsRune = false;
};

}  // namespace delvyn
