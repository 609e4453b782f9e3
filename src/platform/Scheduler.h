#pragma once
// Resumes timed sequences when what they wait for has come. Owned by the Engine (one per world).
#include <memory>
#include <vector>

#include "platform/Sequence.h"

namespace delvyn {

class Scheduler {
public:
    Scheduler() = default;
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void Start(Sequence sequence, const void* owner);
    void StopOwner(const void* owner);
    void StopAll();
    int CountOwner(const void* owner) const;
    int Count() const;

    // Frame phases, called by the Engine.
    void BeginFrame(long long frame, double gameTime, double realTime);
    void ResumeDue();         // game-time, real-time, next-frame and until waits
    void ResumeEndOfFrame();  // end-of-frame waits

    // Seconds of real time until the earliest timed wake-up, given the time scale; negative when
    // no sequence waits on a timer.
    double RealSecondsToNextWake(float timeScale) const;
    // True when some sequence waits for the next frame, the end of a frame or a predicate.
    bool HasFrameWaits() const;

    // Used by the awaiters.
    void Suspend(SequenceTask& task, std::coroutine_handle<> leaf, WakeKind kind, double seconds,
                 std::function<bool()> until);
    double GameTime() const { return gameTime; }
    double RealTime() const { return realTime; }
    long long Frame() const { return frame; }

private:
    bool IsDue(const SequenceTask& task, bool endOfFramePhase) const;
    void Resume(SequenceTask& task);
    void Sweep();

    std::vector<std::unique_ptr<SequenceTask>> tasks;
    long long frame = 0;
    double gameTime = 0.0;
    double realTime = 0.0;
    int resumeDepth = 0;
};

}  // namespace delvyn
