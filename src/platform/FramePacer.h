#pragma once
// Decides when a window runs its next frame: as soon as the pace allows after input, every frame
// slot while something animates, at the next due wake-up while the screen is otherwise still,
// and not at all while nothing is coming (the window then waits for input alone). While anything
// animates, frames keep a steady TARGET_FRAME_RATE on absolute slots, so a wait rounded to whole
// milliseconds never drags the rate down. Owned by the window's frame loop; time comes from the
// engine's clock, so a test drives it with a manual one.
#include <functional>

#include "platform/Engine.h"

namespace delvyn {

class FramePacer {
public:
    // A frame that runs early by less than this counts as on time (the waits are in milliseconds).
    static constexpr double TOLERANCE_SECONDS = 0.001;
    // Without a touch for this long, ambient loops rest (see Animator::SetAmbient).
    static constexpr double AMBIENT_REST_SECONDS = 10.0;

    using AmbientRest = std::function<void(bool resting)>;
    // `frame` runs one engine frame (the window's game makes its world current first);
    // `restAmbient` is told when the ambient loops should rest and when they should play again.
    FramePacer(Engine& engine, std::function<void()> frame, AmbientRest restAmbient = {});

    // The window must be drawn again: a frame runs at the next slot.
    void Wake() { woken = true; }
    // The player did something: a frame runs at the next slot and the ambient loops play.
    void Input();
    // Seconds to wait before the next frame; 0 when it is due now; negative while nothing is
    // coming (wait for input).
    double SecondsToWait() const;
    // Runs a frame when one is due; returns whether it did.
    bool RunIfDue();
    long long FramesRun() const { return framesRun; }

private:
    // When the next frame should run, on the engine's clock; negative while nothing is coming.
    double NextFrameAt() const;

    Engine& engine;
    std::function<void()> frame;
    AmbientRest restAmbient;
    bool resting = false;
    double lastInputAt = 0.0;
    bool woken = true;  // the first frame always runs
    bool ranOnce = false;
    double lastFrameAt = 0.0;
    double nextSlot = 0.0;
    double plannedDue = 0.0;  // what the last frame left due, before any input came
    long long framesRun = 0;
};

}  // namespace delvyn
