#pragma once
// The ready-rune glows beside the runebook button: one small glow per owned rune, lit while that
// rune is ready, so the player sees from the table that a rune waits to be used. Built under the
// button (the endless player's card owns the button); owned by the runebook, which redraws it
// whenever the runes change.
//
//   <runebook button>/runeHighlights/runeHighlight0..runeHighlight5
#include <array>
#include <memory>

#include "endless/EndlessRuneHighlightController.h"

namespace delvyn {

class Node;
class Runebook;

class EndlessRuneHighlightButtonController {
public:
    static constexpr int HIGHLIGHTS = 6;
    static constexpr float SPACING = 36.0f;

    explicit EndlessRuneHighlightButtonController(Node& runebookButton);
    EndlessRuneHighlightButtonController(const EndlessRuneHighlightButtonController&) = delete;
    EndlessRuneHighlightButtonController& operator=(const EndlessRuneHighlightButtonController&) = delete;

    void Draw(const Runebook& book);

    Node& Root() const { return *row; }
    const EndlessRuneHighlightController& Highlight(int index) const { return *highlights[static_cast<size_t>(index)]; }

private:
    Node* row;
    std::array<std::unique_ptr<EndlessRuneHighlightController>, HIGHLIGHTS> highlights;
};

}  // namespace delvyn
