#include "ui/CountingNumber.h"

#include <cmath>
#include <string>

namespace delvyn {

CountingNumber::CountingNumber(RichText& t) : text(&t) { Write(0); }

// Plain digits, as the bars have always shown their counters.
void CountingNumber::Write(int value) { text->SetText(std::to_string(value)); }

void CountingNumber::Show(int value) {
    StopAllSequences();
    remembered = value;
    Write(value);
}

void CountingNumber::CountTo(int target) {
    StopAllSequences();
    if (target == remembered) {
        Write(target);
        return;
    }
    StartSequence(Count(remembered, target));
}

Sequence CountingNumber::Count(int from, int target) {
    const float step = static_cast<float>(target - from) / STEPS;
    // Each step is worked out from the start rather than added up, so 100 -> 250 lands exactly on
    // 115, 130, ... 250.
    for (int i = 1;; ++i) {
        co_await Wait(STEP_SECONDS);
        const float shown = static_cast<float>(from) + step * static_cast<float>(i);
        const bool passed = step > 0.0f ? shown >= static_cast<float>(target) : shown <= static_cast<float>(target);
        if (passed) break;
        Write(static_cast<int>(std::floor(shown)));
    }
    Write(target);
    co_await Wait(STEP_SECONDS);
    remembered = target;
}

}  // namespace delvyn
