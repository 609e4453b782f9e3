#pragma once
// The row of working runes on the endless table, in the order they were activated: each place
// shows one active rune with its uses left; the places after the last working rune are hidden.
// Owned by the runebook, which redraws it whenever the runes change; the endless screen may move
// its row node where its layout wants it.
//
//   activeRunes/activeRune0..activeRune5
#include <array>
#include <memory>

#include "endless/EndlessActiveRuneSlotController.h"
#include "platform/scene/Vec2.h"

namespace delvyn {

class Node;
class Runebook;

class EndlessActiveRuneController {
public:
    static constexpr int SLOTS = 6;
    static constexpr float SPACING = 140.0f;

    EndlessActiveRuneController(Node& parent, Vec2 position);
    EndlessActiveRuneController(const EndlessActiveRuneController&) = delete;
    EndlessActiveRuneController& operator=(const EndlessActiveRuneController&) = delete;

    void Draw(const Runebook& book);

    Node& Root() const { return *row; }
    const EndlessActiveRuneSlotController& Slot(int index) const { return *slots[static_cast<size_t>(index)]; }

private:
    Node* row;
    std::array<std::unique_ptr<EndlessActiveRuneSlotController>, SLOTS> slots;
};

}  // namespace delvyn
