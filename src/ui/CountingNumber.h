#pragma once
// A number on a bar that counts to a new value instead of jumping: a refresh moves the shown
// number from the remembered value to the target in steps of a tenth of the difference, one step
// every STEP_SECONDS, each shown rounded down. When a step passes the target the target is shown,
// and one step later the target becomes the remembered value. A refresh with no difference shows
// the value at once. A new refresh replaces a count still running.
#include "platform/Scene.h"

namespace delvyn {

class CountingNumber : public SequenceOwner {
public:
    static constexpr float STEP_SECONDS = 0.05f;
    static constexpr int STEPS = 10;

    explicit CountingNumber(RichText& text);

    // Shows `value` and remembers it as displayed, stopping any count.
    void Show(int value);
    void CountTo(int target);
    int Remembered() const { return remembered; }
    bool Counting() const { return RunningSequences() > 0; }
    RichText& Text() const { return *text; }

private:
    Sequence Count(int from, int target);
    void Write(int value);

    RichText* text;
    int remembered = 0;
};

}  // namespace delvyn
