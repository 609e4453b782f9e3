/*
 * Runs the game one frame at a time and works out how long it may sleep between frames. Step reads
 * the clock, then runs input, updates, due sequences, systems, network, drawing and end-of-frame
 * sequences in that order, so a tap can take effect in the picture of its own frame. RunUntil
 * repeats Step while jumping the clock to the next due moment. Throughout the timing code a
 * negative number of seconds means that nothing is due.
 */
#include "platform/Engine.h"

#include <algorithm>
#include <cmath>

#include "platform/World.h"

namespace delvyn {

Engine::Engine(Clock& c) : clock(c) {
    lastClock = clock.RealtimeSeconds();
    SetCurrentScheduler(&scheduler);
    if (World* world = World::Current()) world->Provide<Scheduler>(scheduler);
}

Engine::~Engine() {
    scheduler.StopAll();
    // Another engine may have made its own scheduler current since, and that one must stay.
    if (CurrentScheduler() == &scheduler) SetCurrentScheduler(nullptr);
}

Engine* Engine::Instance() {
    World* world = World::Current();
    return world ? world->TryGet<Engine>() : nullptr;
}

void Engine::RemoveSystem(FrameSystem& system) {
    systems.erase(std::remove(systems.begin(), systems.end(), &system), systems.end());
}

int Engine::AddUpdate(Update update, UpdateDue due) {
    updates.push_back({nextUpdateId, std::move(update), std::move(due)});
    return nextUpdateId++;
}

void Engine::RemoveUpdate(int id) {
    // Cleared now, erased after the update pass so that an update may remove itself.
    for (auto& entry : updates) {
        if (entry.id == id) {
            entry.update = nullptr;
            entry.due = nullptr;
        }
    }
}

// The later end wins: at 10 s, a guard of 2 s followed by one of 0.5 s still ends at 12 s.
void Engine::GuardTaps(double seconds) { tapsGuardedUntil = std::max(tapsGuardedUntil, realTime + seconds); }

void Engine::DispatchInput() {
    if (taps.empty()) return;
    std::vector<PendingTap> pending;
    // Swapping first means that input queued by a handler waits for the next frame. The guard is
    // read again for each tap, so a tap that raises a guarded panel also stops the taps behind it;
    // the back key passes regardless.
    pending.swap(taps);
    for (const auto& input : pending) {
        if (input.back) {
            if (backDispatcher) backDispatcher();
        } else if (TapGuardLeft() > 0.0) {
            continue;  // a finger that was on its way before the panel came up
        } else if (tapDispatcher) {
            tapDispatcher(input.x, input.y);
        }
    }
}

void Engine::RunUpdates(float scaledDelta) {
    // The count is taken up front, so an update added during the pass first runs in the next
    // frame.
    const size_t count = updates.size();
    for (size_t i = 0; i < count && i < updates.size(); ++i) {
        if (updates[i].update) {
            Update copy = updates[i].update;  // the vector may grow while it runs
            copy(scaledDelta);
        }
    }
    updates.erase(std::remove_if(updates.begin(), updates.end(), [](const auto& e) { return !e.update; }), updates.end());
}

void Engine::Step() {
    SetCurrentScheduler(&scheduler);
    const double now = clock.RealtimeSeconds();
    double unscaled = std::max(0.0, now - lastClock);
    lastClock = now;
    // A long pause is cut to the larger of the two limits, and the allowance serves one frame
    // only. The rest of the pause is dropped, since lastClock has already moved on.
    if (clampDelta) unscaled = std::min(unscaled, std::max(MAX_FRAME_DELTA, longFrameAllowance));
    longFrameAllowance = 0.0;
    const double scaled = unscaled * EffectiveTimeScale();
    realTime += unscaled;
    gameTime += scaled;
    ++frame;
    lastUnscaledDelta = static_cast<float>(unscaled);
    lastScaledDelta = static_cast<float>(scaled);

    DispatchInput();
    RunUpdates(lastScaledDelta);
    scheduler.BeginFrame(frame, gameTime, realTime);
    scheduler.ResumeDue();
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->Advance(lastScaledDelta, lastUnscaledDelta);
    if (http) http->Poll();
    if (renderer) renderer->Draw();
    scheduler.ResumeEndOfFrame();
}

double Engine::SecondsToNextDue() const {
    double best = scheduler.RealSecondsToNextWake(EffectiveTimeScale());
    auto consider = [&](double s) {
        if (s < 0.0) return;
        best = best < 0.0 ? s : std::min(best, s);
    };
    for (const auto* system : systems) consider(system->SecondsToNextEvent(EffectiveTimeScale()));
    // Per-frame updates scale with the frame delta, so they never hold fast-forward back.
    if (scheduler.HasFrameWaits() || !taps.empty() || (http && http->PendingCount() > 0)) {
        // These need a frame soon but have no time of their own, so one frame's length stands in.
        consider(FRAME_SECONDS);
    }
    return best;
}

double Engine::SecondsToNextFrame() const {
    if (!WakeReasons().empty()) return 0.0;
    double best = SecondsToNextDue();
    for (const auto& entry : updates) {
        // An update without a due function never asks for a frame; it just runs in whichever
        // frames happen.
        const double seconds = entry.due ? entry.due() : -1.0;
        if (seconds >= 0.0) best = best < 0.0 ? seconds : std::min(best, seconds);
    }
    return best;
}

std::vector<const char*> Engine::WakeReasons() const {
    std::vector<const char*> reasons;
    if (!taps.empty()) reasons.push_back("input");
    if (scheduler.HasFrameWaits()) reasons.push_back("sequences");
    if (http && http->PendingCount() > 0) reasons.push_back("network");
    for (const auto* system : systems) {
        if (system->Animating(EffectiveTimeScale())) {
            reasons.push_back("animation");
            break;
        }
    }
    for (const auto& entry : updates) {
        if (entry.due && entry.due() == 0.0) {
            reasons.push_back("updates");
            break;
        }
    }
    if (renderer && renderer->WantsFrame()) reasons.push_back("picture");
    return reasons;
}

void Engine::RunFor(double seconds, const ClockAdvance& advance, double maxStep) {
    RunUntil([] { return false; }, seconds, advance, maxStep);
}

bool Engine::RunUntil(const std::function<bool()>& done, double limitSeconds, const ClockAdvance& advance,
                      double maxStep) {
    const bool oldClamp = clampDelta;
    // The clock jumps by whole steps here; with the clamp on, game time would fall behind it.
    clampDelta = false;
    double remaining = limitSeconds;
    // Tested before any frame, so a condition that already holds runs none.
    bool reached = done();
    while (!reached && remaining > 0.0) {
        double step = SecondsToNextDue();
        if (step < 0.0) step = maxStep;
        // Land just past the wake-up so that rounding never leaves a timer a hair short.
        step = std::clamp(step + 1e-6, 1e-6, std::min(maxStep, remaining));
        advance(step);
        remaining -= step;
        Step();
        reached = done();
    }
    clampDelta = oldClamp;
    return reached;
}

}  // namespace delvyn
