/*
 * Lays out a fixed row of rune slots once, then refills them from the runebook on each Draw. The
 * slots are created up front and reused, so drawing adds no slot objects.
 */
#include "endless/EndlessActiveRuneController.h"

#include "endless/Runebook.h"
#include "platform/Scene.h"

namespace delvyn {

EndlessActiveRuneController::EndlessActiveRuneController(Node& parent, Vec2 position) {
    row = &parent.AddChild("activeRunes");
    row->SetPosition(position);
    row->SetSize(SPACING * SLOTS, EndlessActiveRuneSlotController::SIZE);
    // Offsets are centred on the row's middle: with three slots they would be -1, 0 and 1 times
    // SPACING.
    for (int i = 0; i < SLOTS; ++i) {
        slots[static_cast<size_t>(i)] = std::make_unique<EndlessActiveRuneSlotController>(*row, i);
        // Working runes line up from the left, the first activated first.
        slots[static_cast<size_t>(i)]->Root().SetPosition(SPACING * (static_cast<float>(i) - (SLOTS - 1) * 0.5f), 0);
    }
}

void EndlessActiveRuneController::Draw(const Runebook& book) {
    const auto& working = book.CurrentlyActiveRunes();
    for (int i = 0; i < SLOTS; ++i) {
        // Slots beyond the end of the active list are drawn with null.
        const PlayerRune* rune = i < static_cast<int>(working.size())
                                     ? book.GetEquippedPlayerRuneByType(working[static_cast<size_t>(i)])
                                     : nullptr;
        slots[static_cast<size_t>(i)]->Draw(rune);
    }
}

}  // namespace delvyn
