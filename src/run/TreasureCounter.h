#pragma once
// One number of the run's treasure display (coins or gear items): counts up to a new total in
// tenths every 0.05 s, and drains to nothing on death.
#include "platform/Scene.h"

namespace delvyn {

class TreasureCounter : public SequenceOwner {
public:
    static constexpr float COUNT_STEP_SECONDS = 0.05f;
    static constexpr float DRAIN_DELAY_SECONDS = 0.5f;

    // `text` shows the number; `fallOff` is the particle effect of the drain.
    TreasureCounter(Node& text, Node& fallOff);

    void Reset();
    void CountTo(int count);
    // Waits 0.5 s, then takes ceiling(value / stepDivisor) off every stepSeconds until 0.
    void Drain(int stepDivisor, float stepSeconds);

    int Shown() const { return shown; }
    // Where the count is heading (the last total asked for).
    int Target() const { return target; }
    bool Draining() const { return draining; }

private:
    void Show(int value);
    Sequence Count(int count);
    Sequence DrainSteps(int stepDivisor, float stepSeconds);

    RichText* text;
    Node* fallOff;
    int shown = 0;
    int target = 0;
    bool draining = false;
};

}  // namespace delvyn
