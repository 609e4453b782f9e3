/*
 * Lays out a fixed row of glows as a child of the runebook button and, on Draw, hands each the
 * owned rune at its index. Places without a rune get null and go dark.
 */
#include "endless/EndlessRuneHighlightButtonController.h"

#include "endless/Runebook.h"
#include "platform/Scene.h"

namespace delvyn {

EndlessRuneHighlightButtonController::EndlessRuneHighlightButtonController(Node& runebookButton) {
    row = &runebookButton.AddChild("runeHighlights");
    // A line of glows just under the button, clear of its picture.
    const Vec2 button = runebookButton.Size();
    row->SetSize(SPACING * HIGHLIGHTS, EndlessRuneHighlightController::SIZE);
    // Half the button plus half a glow plus 6 leaves a gap of 6 between them.
    row->SetPosition(0, button.y * 0.5f + EndlessRuneHighlightController::SIZE * 0.5f + 6.0f);
    for (int i = 0; i < HIGHLIGHTS; ++i) {
        auto& highlight = highlights[static_cast<size_t>(i)];
        highlight = std::make_unique<EndlessRuneHighlightController>(*row, i);
        // Centres the row: index 0 lies at 36 * -2.5 = -90 and index 5 at +90.
        highlight->Root().SetPosition(SPACING * (static_cast<float>(i) - (HIGHLIGHTS - 1) * 0.5f), 0);
    }
}

void EndlessRuneHighlightButtonController::Draw(const Runebook& book) {
    const auto& owned = book.EquippedRunes();
    for (int i = 0; i < HIGHLIGHTS; ++i) {
        highlights[static_cast<size_t>(i)]->Draw(i < static_cast<int>(owned.size()) ? &owned[static_cast<size_t>(i)]
                                                                                    : nullptr);
    }
}

}  // namespace delvyn
