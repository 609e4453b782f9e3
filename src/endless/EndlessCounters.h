#pragma once
// The endless top bar as the attempt's counters see it: the blue coins, tickets and score shown
// with their animations, the pile's progress glow and the ticket burst of a shop checkpoint. The
// endless player and the attempt drive it; the shared top bar's endless layout implements it (a
// recorder in tests).
namespace delvyn {

class EndlessCounters {
public:
    virtual ~EndlessCounters() = default;

    // Every counter "0", the progress empty, the bright glow hidden and the dull one shown.
    virtual void ResetTopBar() = 0;
    // The coin counter counts from `start` by `change` (negative for purchases).
    virtual void CountCoins(int start, int change) = 0;
    // The ticket counter shows the total at once.
    virtual void ShowTickets(int total) = 0;
    // The score counter counts from the score it showed last to `total`.
    virtual void CountScore(int total) = 0;
    // The pile's progress: `currentIndex` cards of `totalIndex` cleared (0 empties it).
    virtual void UpdateDullGlow(int currentIndex, int totalIndex) = 0;
    // The ticket burst of a checkpoint awarding `count` tickets, and its end.
    virtual void ExplodeStart(int count) = 0;
    virtual void TurnOff() = 0;
};

}  // namespace delvyn
