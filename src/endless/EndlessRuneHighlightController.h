#pragma once
// One small glow beside the runebook button, telling the player that the owned rune of its index
// is ready to be activated: shown in the rune's outer glow colour while that rune is ready, hidden
// otherwise. Owned by the highlight button, which redraws it whenever the runes change.
//
//   runeHighlight<i>
#include "endless/PlayerRune.h"

namespace delvyn {

class Node;

class EndlessRuneHighlightController {
public:
    static constexpr float SIZE = 30.0f;

    EndlessRuneHighlightController(Node& parent, int index);
    EndlessRuneHighlightController(const EndlessRuneHighlightController&) = delete;
    EndlessRuneHighlightController& operator=(const EndlessRuneHighlightController&) = delete;

    // Owned rune i, or null when there is none.
    void Draw(const PlayerRune* rune);

    Node& Root() const { return *glow; }

private:
    Node* glow;
};

}  // namespace delvyn
