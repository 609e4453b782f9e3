/*
 * Runs coroutine sequences on one thread by resuming each at the innermost point where it waits.
 * Starting a sequence runs it to its first wait; the awaiter then records a wake condition in its
 * task, and the frame passes test that condition later. BeginFrame has to set the frame number and
 * both times before ResumeDue and ResumeEndOfFrame, since waits are measured against them.
 * Stopping or finishing only marks a task, and Sweep destroys the marked ones once no sequence is
 * executing.
 */
#include "platform/Scheduler.h"

#include <algorithm>
#include <limits>

#include "common/DebugLog.h"

namespace delvyn {

namespace {
// Each thread has its own pointer, null until set there; owners and awaiters find their scheduler
// through it.
thread_local Scheduler* currentScheduler = nullptr;
}

Scheduler* CurrentScheduler() { return currentScheduler; }
void SetCurrentScheduler(Scheduler* scheduler) { currentScheduler = scheduler; }

std::coroutine_handle<> Sequence::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& promise = h.promise();
    // A nested sequence hands control straight to the one awaiting it, so only the root, which has
    // no continuation, marks the task finished.
    if (promise.continuation) return promise.continuation;
    if (promise.task) promise.task->finished = true;
    return std::noop_coroutine();
}

void Sequence::promise_type::unhandled_exception() {
    // A sequence that throws is a bug; end it, say so, and keep the game running.
    try {
        // Rethrowing recovers the exception's type for the handlers. Both swallow it, so a
        // sequence awaiting this one carries on as after a normal end.
        throw;
    } catch (const std::exception& e) {
        DebugLog::Developer(std::string("sequence ended by exception: ") + e.what());
    } catch (...) {
        DebugLog::Developer("sequence ended by an unknown exception");
    }
}

void detail::WaitAwaiter::await_suspend(Sequence::Handle h) {
    SequenceTask* task = h.promise().task;
    Scheduler* scheduler = CurrentScheduler();
    if (!task || !scheduler) return;
    scheduler->Suspend(*task, h, kind, seconds, std::move(until));
}

SequenceOwner::~SequenceOwner() { StopAllSequences(); }

bool SequenceOwner::StartSequence(Sequence sequence) {
    Scheduler* scheduler = CurrentScheduler();
    if (!scheduler || !sequence.Valid()) return false;
    scheduler->Start(std::move(sequence), this);
    return true;
}

// Looks only in the scheduler current on this thread, so the one that started the sequences must
// be current here, also when the owner is destroyed.
void SequenceOwner::StopAllSequences() {
    if (Scheduler* scheduler = CurrentScheduler()) scheduler->StopOwner(this);
}

int SequenceOwner::RunningSequences() const {
    Scheduler* scheduler = CurrentScheduler();
    return scheduler ? scheduler->CountOwner(this) : 0;
}

Scheduler::~Scheduler() { StopAll(); }

void Scheduler::Start(Sequence sequence, const void* owner) {
    auto task = std::make_unique<SequenceTask>();
    task->root = sequence.Release();
    // The link must be set before the first resume, because the first wait reaches its task
    // through the promise.
    task->root.promise().task = task.get();
    task->leaf = task->root;
    task->owner = owner;
    SequenceTask& ref = *task;
    tasks.push_back(std::move(task));
    // Like any call, a started sequence runs at once up to its first wait.
    Resume(ref);
    Sweep();
}

void Scheduler::Suspend(SequenceTask& task, std::coroutine_handle<> leaf, WakeKind kind, double seconds,
                        std::function<bool()> until) {
    task.leaf = leaf;
    task.wake = kind;
    task.until = std::move(until);
    // Remembering the frame makes a timed wait last until a later frame, even one of zero or
    // negative seconds.
    task.suspendedFrame = frame;
    // At game time 5.0, a wait of 2 seconds gives wakeAt 7.0.
    if (kind == WakeKind::GameTime) task.wakeAt = gameTime + std::max(0.0, seconds);
    else if (kind == WakeKind::RealTime) task.wakeAt = realTime + std::max(0.0, seconds);
    else task.wakeAt = 0.0;
}

void Scheduler::Resume(SequenceTask& task) {
    if (task.finished || task.stopped || task.running) return;
    task.running = true;
    // While the depth is above zero Sweep does nothing, so neither this task nor its coroutine
    // frame can vanish during the resume, even in nested starts.
    ++resumeDepth;
    task.leaf.resume();
    --resumeDepth;
    task.running = false;
    if (task.root.done()) task.finished = true;
}

void Scheduler::StopOwner(const void* owner) {
    for (auto& task : tasks) {
        // A sequence that stops its own owner still runs on to its next wait; the mark then keeps
        // it from being resumed.
        if (task->owner == owner && !task->finished) task->stopped = true;
    }
    Sweep();
}

void Scheduler::StopAll() {
    for (auto& task : tasks) task->stopped = true;
    Sweep();
}

int Scheduler::CountOwner(const void* owner) const {
    return static_cast<int>(std::count_if(tasks.begin(), tasks.end(), [&](const auto& t) {
        return t->owner == owner && !t->finished && !t->stopped;
    }));
}

int Scheduler::Count() const {
    return static_cast<int>(
        std::count_if(tasks.begin(), tasks.end(), [](const auto& t) { return !t->finished && !t->stopped; }));
}

void Scheduler::Sweep() {
    // Frames are destroyed only when no sequence is executing: a sequence may stop its own owner.
    if (resumeDepth > 0) return;
    // Ended tasks leave the list before their frames are destroyed, so destructors that call back
    // into the scheduler find it consistent.
    std::vector<std::unique_ptr<SequenceTask>> ended;
    auto keep = std::stable_partition(tasks.begin(), tasks.end(),
                                      [](const auto& t) { return !t->finished && !t->stopped; });
    std::move(keep, tasks.end(), std::back_inserter(ended));
    tasks.erase(keep, tasks.end());
    for (auto& task : ended) {
        if (task->root) task->root.destroy();  // destroys nested sequences with it
    }
}

void Scheduler::BeginFrame(long long frameNumber, double game, double real) {
    frame = frameNumber;
    gameTime = game;
    realTime = real;
}

bool Scheduler::IsDue(const SequenceTask& task, bool endOfFramePhase) const {
    if (task.finished || task.stopped || task.running) return false;
    // Unlike the other waits, this one may be met in the frame that began it.
    if (endOfFramePhase) return task.wake == WakeKind::EndOfFrame && task.suspendedFrame <= frame;
    if (task.suspendedFrame >= frame) return false;
    switch (task.wake) {
        case WakeKind::Start: return false;
        case WakeKind::GameTime: return gameTime >= task.wakeAt;
        case WakeKind::RealTime: return realTime >= task.wakeAt;
        case WakeKind::NextFrame: return true;
        case WakeKind::EndOfFrame: return false;
        // A missing predicate counts as already true.
        case WakeKind::Until: return !task.until || task.until();
    }
    return false;
}

void Scheduler::ResumeDue() {
    // Sequences started while resuming wait for the next pass; the list may grow meanwhile.
    const size_t count = tasks.size();
    for (size_t i = 0; i < count && i < tasks.size(); ++i) {
        // The list holds pointers, so this reference survives growth of the vector during the
        // resume.
        SequenceTask& task = *tasks[i];
        if (IsDue(task, false)) Resume(task);
    }
    Sweep();
}

void Scheduler::ResumeEndOfFrame() {
    const size_t count = tasks.size();
    for (size_t i = 0; i < count && i < tasks.size(); ++i) {
        SequenceTask& task = *tasks[i];
        if (IsDue(task, true)) Resume(task);
    }
    Sweep();
}

double Scheduler::RealSecondsToNextWake(float timeScale) const {
    double best = std::numeric_limits<double>::infinity();
    for (const auto& task : tasks) {
        if (task->finished || task->stopped) continue;
        switch (task->wake) {
            case WakeKind::GameTime:
                // Game time is converted to real time: 2 game seconds left at scale 2 are 1 real
                // second. At scale 0 the timer can't come due, so it is left out.
                if (timeScale > 0.0f) best = std::min(best, std::max(0.0, (task->wakeAt - gameTime) / timeScale));
                break;
            case WakeKind::RealTime: best = std::min(best, std::max(0.0, task->wakeAt - realTime)); break;
            default: break;
        }
    }
    return best == std::numeric_limits<double>::infinity() ? -1.0 : best;
}

// These waits have no computable wake time and RealSecondsToNextWake skips them, so a caller needs
// both answers to know whether anything is pending.
bool Scheduler::HasFrameWaits() const {
    return std::any_of(tasks.begin(), tasks.end(), [](const auto& t) {
        return !t->finished && !t->stopped &&
               (t->wake == WakeKind::NextFrame || t->wake == WakeKind::EndOfFrame || t->wake == WakeKind::Until);
    });
}

}  // namespace delvyn
