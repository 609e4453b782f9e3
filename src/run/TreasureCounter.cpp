/*
 * Animates one number up to a total or down to zero, with a single sequence at a time changing
 * `shown`. Each public call stops the running sequence first, so two never compete.
 */
#include "run/TreasureCounter.h"

#include <algorithm>

#include "common/GameMath.h"
#include "common/TextFormat.h"

namespace delvyn {

TreasureCounter::TreasureCounter(Node& textNode, Node& fallOffNode)
    : text(textNode.GetText() ? textNode.GetText() : &textNode.AddText()), fallOff(&fallOffNode) {
    fallOff->SetActive(false);
}

void TreasureCounter::Show(int value) {
    shown = value;
    text->SetText(WithThousands(value));
}

void TreasureCounter::Reset() {
    StopAllSequences();
    draining = false;
    fallOff->SetActive(false);
    target = 0;
    Show(0);
}

// A total at or below the number on show appears at once; only a rise is animated.
void TreasureCounter::CountTo(int count) {
    StopAllSequences();
    draining = false;
    target = count;
    if (count <= shown) {
        Show(count);
        return;
    }
    StartSequence(Count(count));
}

Sequence TreasureCounter::Count(int count) {
    // The step is fixed at the start: from 0 to 25 it is 3, giving 3, 6 and so on to 24, then 25
    // through the min.
    const int step = CeilToInt(static_cast<float>(count - shown) / 10.0f);
    while (shown < count) {
        co_await Wait(COUNT_STEP_SECONDS);
        Show(std::min(shown + step, count));
    }
}

void TreasureCounter::Drain(int stepDivisor, float stepSeconds) {
    StopAllSequences();
    target = 0;
    if (shown <= 0) return;
    // Set before the sequence starts, so Draining() is already true during the opening delay.
    draining = true;
    StartSequence(DrainSteps(stepDivisor, stepSeconds));
}

Sequence TreasureCounter::DrainSteps(int stepDivisor, float stepSeconds) {
    co_await Wait(DRAIN_DELAY_SECONDS);
    fallOff->SetActive(true);
    // With 10 shown and a divisor of 4 the step is 3: 7, 4, 1, 0. The divisor must be positive, or
    // the number would never fall.
    const int step = CeilToInt(static_cast<float>(shown) / static_cast<float>(stepDivisor));
    while (shown > 0) {
        Show(std::max(shown - step, 0));
        co_await Wait(stepSeconds);
    }
    fallOff->SetActive(false);
    Show(0);
    draining = false;
}

}  // namespace delvyn
