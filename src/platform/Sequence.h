#pragma once
// Timed sequences: C++20 coroutines written as straight-line code with waits.
//
//   Sequence Door::Open() {
//       animator.SetTrigger("open");
//       co_await Wait(0.5f);          // scaled game time
//       co_await WaitUntil([&] { return ready; });
//       co_await Shake();             // a nested sequence runs to its end first
//   }
//
// A sequence is started by a SequenceOwner (a component) and belongs to it: it ends, with its
// locals destroyed, when the owner stops it, is hidden or is destroyed. The Scheduler resumes
// sequences once per frame; it never runs them on another thread.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace delvyn {

class Scheduler;
struct SequenceTask;

class [[nodiscard]] Sequence {
public:
    struct promise_type {
        SequenceTask* task = nullptr;
        std::coroutine_handle<> continuation;

        Sequence get_return_object() { return Sequence(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    explicit Sequence(Handle h) : handle(h) {}
    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle); }
    bool Done() const { return !handle || handle.done(); }

    // Awaiting a sequence runs it inside the awaiting one; the awaiter resumes when it ends.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept {
        handle.promise().task = parent.promise().task;
        handle.promise().continuation = parent;
        return handle;
    }
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(handle, {}); }

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }
    Handle handle;
};

// What a suspended sequence is waiting for.
enum class WakeKind { Start, GameTime, RealTime, NextFrame, EndOfFrame, Until };

// One root sequence tracked by the scheduler.
struct SequenceTask {
    Sequence::Handle root;
    std::coroutine_handle<> leaf;  // the innermost suspended coroutine
    const void* owner = nullptr;
    WakeKind wake = WakeKind::Start;
    double wakeAt = 0.0;
    long long suspendedFrame = -1;  // never resumed twice in the frame it suspended
    std::function<bool()> until;
    bool finished = false;
    bool stopped = false;
    bool running = false;  // inside resume(): destroying it now would be unsafe
};

// The scheduler that sequences awaiting in this thread talk to; set by the frame loop's owner.
Scheduler* CurrentScheduler();
void SetCurrentScheduler(Scheduler* scheduler);

namespace detail {
struct WaitAwaiter {
    WakeKind kind;
    double seconds;
    std::function<bool()> until;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Sequence::Handle h);
    void await_resume() const noexcept {}
};
}  // namespace detail

// Waits `seconds` of game time (scaled by the time scale). Zero still waits for the next frame.
inline detail::WaitAwaiter Wait(float seconds) { return {WakeKind::GameTime, seconds, {}}; }
// Waits `seconds` of real time, unaffected by the time scale.
inline detail::WaitAwaiter WaitRealtime(float seconds) { return {WakeKind::RealTime, seconds, {}}; }
inline detail::WaitAwaiter NextFrame() { return {WakeKind::NextFrame, 0.0, {}}; }
// Resumes after this frame's drawing.
inline detail::WaitAwaiter EndOfFrame() { return {WakeKind::EndOfFrame, 0.0, {}}; }
// Checked once per frame, starting with the next one.
inline detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    return {WakeKind::Until, 0.0, std::move(predicate)};
}

// Components derive from this to start sequences they own.
class SequenceOwner {
public:
    SequenceOwner() = default;
    SequenceOwner(const SequenceOwner&) = delete;
    SequenceOwner& operator=(const SequenceOwner&) = delete;
    virtual ~SequenceOwner();

    // Runs the sequence at once up to its first wait. Returns false if no scheduler is running.
    bool StartSequence(Sequence sequence);
    void StopAllSequences();
    int RunningSequences() const;
};

}  // namespace delvyn
