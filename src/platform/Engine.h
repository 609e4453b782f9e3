#pragma once
// The single-threaded frame loop. One frame:
//   input -> taps dispatched -> per-frame updates -> due sequences resumed -> tweens and animators
//   advanced -> finished HTTP requests call back -> draw -> end-of-frame sequences.
// Time comes only from the injected Clock. Tests and the simulator drive a ManualClock and may
// fast-forward: jump straight to the next due wake-up instead of stepping frame by frame.
#include <functional>
#include <vector>

#include "platform/Clock.h"
#include "platform/Http.h"
#include "platform/Scheduler.h"

namespace delvyn {

// Something the frame loop advances after the sequences (tweens, animators).
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void Advance(float scaledDelta, float unscaledDelta) = 0;
    // Real seconds until this system next does something observable; negative when idle.
    virtual double SecondsToNextEvent(float timeScale) const = 0;
    // Whether it moves something on screen every frame (a fast-forward may skip those frames, a
    // window must draw them).
    virtual bool Animating(float timeScale) const = 0;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void Draw() = 0;
    // Whether the picture is still settling (a stand-in drawn where the real one comes a few
    // frames later), so that another frame is wanted even when nothing moves.
    virtual bool WantsFrame() const { return false; }
};

class Engine {
public:
    static constexpr int TARGET_FRAME_RATE = 60;
    static constexpr double FRAME_SECONDS = 1.0 / TARGET_FRAME_RATE;
    // A stalled frame (debugger, suspended window) never advances game time by more than this.
    static constexpr double MAX_FRAME_DELTA = 0.25;

    explicit Engine(Clock& clock);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine* Instance();

    Scheduler& Sequences() { return scheduler; }
    Clock& GetClock() const { return clock; }

    void SetTimeScale(float scale) { timeScale = scale < 0.0f ? 0.0f : scale; }
    float TimeScale() const { return timeScale; }
    // A hurry multiplies the chosen time scale for a while (a tap that speeds up what is playing);
    // 1 is no hurry.
    void SetHurry(float factor) { hurry = factor < 1.0f ? 1.0f : factor; }
    float Hurry() const { return hurry; }
    float EffectiveTimeScale() const { return timeScale * hurry; }
    double GameTime() const { return gameTime; }
    double RealTime() const { return realTime; }
    long long FrameCount() const { return frame; }
    float DeltaTime() const { return lastScaledDelta; }
    float UnscaledDeltaTime() const { return lastUnscaledDelta; }

    void SetHttp(HttpClient* client) { http = client; }
    void SetRenderer(Renderer* r) { renderer = r; }
    void AddSystem(FrameSystem& system) { systems.push_back(&system); }
    void RemoveSystem(FrameSystem& system);

    // Input: taps and back presses (Escape, a phone's back key) are queued by the front end or the
    // automation console and dispatched in order at the start of the next frame.
    using TapDispatcher = std::function<void(float x, float y)>;
    using BackDispatcher = std::function<void()>;
    void SetTapDispatcher(TapDispatcher dispatcher) { tapDispatcher = std::move(dispatcher); }
    void SetBackDispatcher(BackDispatcher dispatcher) { backDispatcher = std::move(dispatcher); }
    void QueueTap(float x, float y) { taps.push_back({x, y, false}); }
    void QueueBack() { taps.push_back({0.0f, 0.0f, true}); }
    // The input guard: taps dispatched within `seconds` of real time from now are dropped (the back
    // key still goes through); a panel raises it as it appears under a finger.
    void GuardTaps(double seconds);
    // Real seconds until taps are taken again; 0 when they are.
    double TapGuardLeft() const { return tapsGuardedUntil > realTime ? tapsGuardedUntil - realTime : 0.0; }

    // Per-frame updates; the returned id removes it again. `due` tells a window when the update
    // next needs a frame: real seconds after the last frame, 0 for every frame, negative when it
    // is idle.
    using Update = std::function<void(float scaledDelta)>;
    using UpdateDue = std::function<double()>;
    int AddUpdate(Update update, UpdateDue due);
    void RemoveUpdate(int id);

    // Runs one frame with the time elapsed on the clock since the previous frame.
    void Step();

    // Real seconds until the next thing due (a timer, a tween, a pending request answered within a
    // frame); FRAME_SECONDS when something waits frame by frame; negative when nothing is pending.
    double SecondsToNextDue() const;
    // Real seconds until a window must run the next frame: SecondsToNextDue, and 0 while
    // something animates, a per-frame update is busy or the renderer wants a frame.
    double SecondsToNextFrame() const;
    // Why the frame loop is awake (for the console and the benchmarks): the names of what asks
    // for the next frame now.
    std::vector<const char*> WakeReasons() const;

    // The next frame's time step may be as long as `seconds` (a window that slept on purpose
    // until a wake-up), not only MAX_FRAME_DELTA.
    void AllowLongFrame(double seconds) { longFrameAllowance = seconds; }

    // Advances a manual clock by `seconds`, running every frame in between. Frames are as long as
    // the next due wake-up allows (fast-forward), never longer than `maxStep`.
    using ClockAdvance = std::function<void(double seconds)>;
    void RunFor(double seconds, const ClockAdvance& advance, double maxStep = 1.0);
    // Like RunFor, but stops early once `done` holds after a frame. Returns whether it held.
    bool RunUntil(const std::function<bool()>& done, double limitSeconds, const ClockAdvance& advance,
                  double maxStep = 1.0);

private:
    struct PendingTap {
        float x, y;
        bool back;
    };
    struct UpdateEntry {
        int id;
        Update update;
        UpdateDue due;
    };

    void DispatchInput();
    void RunUpdates(float scaledDelta);

    Clock& clock;
    Scheduler scheduler;
    HttpClient* http = nullptr;
    Renderer* renderer = nullptr;
    std::vector<FrameSystem*> systems;
    TapDispatcher tapDispatcher;
    BackDispatcher backDispatcher;
    std::vector<PendingTap> taps;
    std::vector<UpdateEntry> updates;
    int nextUpdateId = 1;

    float timeScale = 1.0f;
    float hurry = 1.0f;
    double gameTime = 0.0;
    double realTime = 0.0;
    double lastClock = 0.0;
    float lastScaledDelta = 0.0f;
    float lastUnscaledDelta = 0.0f;
    long long frame = 0;
    double tapsGuardedUntil = -1.0;
    bool clampDelta = true;
    double longFrameAllowance = 0.0;

public:
    // The manual-clock drivers turn the stall clamp off: a fast-forwarded frame may be long.
    void SetClampDelta(bool clamp) { clampDelta = clamp; }
};

}  // namespace delvyn
