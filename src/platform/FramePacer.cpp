#include "platform/FramePacer.h"

#include <algorithm>
#include <limits>

namespace delvyn {

FramePacer::FramePacer(Engine& e, std::function<void()> f, AmbientRest rest)
    : engine(e), frame(std::move(f)), restAmbient(std::move(rest)), lastInputAt(e.GetClock().RealtimeSeconds()) {}

void FramePacer::Input() {
    woken = true;
    lastInputAt = engine.GetClock().RealtimeSeconds();
    if (resting && restAmbient) restAmbient(false);
    resting = false;
}

double FramePacer::NextFrameAt() const {
    if (!ranOnce) return engine.GetClock().RealtimeSeconds();
    if (woken) return nextSlot;
    const double due = engine.SecondsToNextFrame();
    if (due < 0.0) return -1.0;
    return std::max(nextSlot, lastFrameAt + due);
}

double FramePacer::SecondsToWait() const {
    const double at = NextFrameAt();
    if (at < 0.0) return -1.0;
    return std::max(0.0, at - engine.GetClock().RealtimeSeconds());
}

bool FramePacer::RunIfDue() {
    const double wait = SecondsToWait();
    if (wait < 0.0 || wait > TOLERANCE_SECONDS) return false;
    // The loop slept on purpose after the last frame: so much of the time step is real, not a
    // stall. With nothing due there was nothing to miss, so any length is as good as the truth.
    engine.AllowLongFrame(plannedDue < 0.0 ? std::numeric_limits<double>::infinity()
                                           : plannedDue + Engine::MAX_FRAME_DELTA);
    const double now = engine.GetClock().RealtimeSeconds();
    // On pace, the slots stay where they were; after a pause they start again from now.
    nextSlot = ranOnce && now - nextSlot < Engine::FRAME_SECONDS ? nextSlot + Engine::FRAME_SECONDS
                                                                 : now + Engine::FRAME_SECONDS;
    lastFrameAt = now;
    ranOnce = true;
    woken = false;
    ++framesRun;
    frame();
    if (restAmbient && !resting && now - lastInputAt >= AMBIENT_REST_SECONDS) {
        resting = true;
        restAmbient(true);
    }
    plannedDue = engine.SecondsToNextFrame();
    return true;
}

}  // namespace delvyn
