#pragma once
// One tween or a sequence of tweens, made by a TweenRunner and advanced by it. Set a tween up
// right after making it (the setters chain); after that keep its Id(), not the reference: the
// runner frees a tween once it has completed or been killed.
//
//   auto& seq = tweens.NewSequence();
//   seq.Append(tweens.Move(card, {0, -40}, 0.2f).SetEase(Ease::OutQuad))
//      .Join(tweens.Fade(card, 0.0f, 0.2f))
//      .AppendInterval(0.5f)
//      .AppendCallback([&] { card.SetActive(false); });
//
// Rules:
//  - A tween on a node holds it by handle and dies with it, without its callbacks. A sequence
//    (or a float tween) dies with the node given to SetLink. Inside a sequence, a tween whose
//    node is gone is skipped and the sequence goes on.
//  - A property tween reads its start value when it starts (after its delay), unless From() set
//    one; MoveBy and the other relative tweens add to that start value.
//  - Time is measured in whole nanoseconds, so callbacks, loop ends and completions fire in time
//    order even when one frame spans many of them (a fast-forwarded frame).
//  - Default ease OutQuad; a sequence's own ease is ignored. A tween inside a sequence plays once
//    per loop of the sequence; endless loops inside a sequence count as one loop.
//  - Loops: -1 is endless. Yoyo plays every second loop backwards; a sequence's callbacks and the
//    callbacks of the tweens in it fire on the forward loops only.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/NodeHandle.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenProperty.h"

namespace delvyn {

class Node;
class TweenRunner;

using TweenId = std::uint64_t;

enum class LoopType { Restart, Yoyo };

class Tween {
public:
    using Callback = std::function<void()>;
    using Ticks = std::int64_t;
    static constexpr Ticks TICKS_PER_SECOND = 1'000'000'000;
    static constexpr Ticks NEVER = INT64_MAX;

    ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetEase(Ease value);
    Tween& SetDelay(float seconds);
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Advance in real time, unaffected by the time scale (top-level tweens only).
    Tween& SetUnscaled(bool value = true);
    Tween& SetLink(const Node& node);
    Tween& From(const PropertyValue& start);
    Tween& OnStart(Callback callback);
    Tween& OnStepComplete(Callback callback);  // at the end of every loop
    Tween& OnComplete(Callback callback);

    // Sequences only. A tween added here leaves the runner's own list; it must be fresh.
    Tween& Append(Tween& tween);
    Tween& Join(Tween& tween);  // starts with the tween appended or joined last
    Tween& Insert(float atSeconds, Tween& tween);
    Tween& AppendInterval(float seconds);
    Tween& AppendCallback(Callback callback);
    Tween& InsertCallback(float atSeconds, Callback callback);

    TweenId Id() const { return id; }
    bool IsSequence() const { return kind == Kind::Sequence; }
    bool IsComplete() const { return completed; }
    bool IsKilled() const { return killed; }
    float LoopSeconds() const { return static_cast<float>(LoopTicks()) / TICKS_PER_SECOND; }
    double ElapsedSeconds() const { return elapsedSeconds; }

private:
    friend class TweenRunner;
    enum class Kind { Property, Value, Sequence };
    struct Entry {
        Ticks at = 0;
        std::unique_ptr<Tween> tween;
        Callback callback;
    };

    Tween(TweenRunner& runner, TweenId id, Kind kind);

    static Ticks ToTicks(double seconds);
    Ticks LoopTicks() const;
    Ticks TotalTicks() const;
    bool TargetsAlive() const;
    // Whether it changes something as it runs: a property, a setter, or a child that does.
    bool Moves() const;
    bool Halted() const { return top->killed || top->pendingComplete; }

    // State at time t (ticks from the tween's start, delay included); pure but for reading a
    // property's start value the first time it is reached.
    void Render(Ticks t);
    void Apply(Ticks loopPosition, Ticks loopLength);
    void RenderChildren(Ticks position);
    void Capture();
    // The earliest event strictly after t, or NEVER. Observable events are those logic can see:
    // callbacks and completions (a loop end counts); the rest are starts, where values are read.
    Ticks NextEventAfter(Ticks t, bool observableOnly) const;
    // Fires every event in (from, to], in time order when the window comes from NextEventAfter.
    void FireEvents(Ticks from, Ticks to);
    void FireChildren(Ticks from, Ticks to);
    void Fire(const Callback& callback);
    // Steps from the current position to `target`, event by event.
    void AdvanceTo(Ticks target);

    Tween* Adopt(Tween& child);
    void AddEntry(Ticks at, std::unique_ptr<Tween> tween, Callback callback);
    void SetTop(Tween* newTop);
    void ChangedLength();

    TweenRunner* runner;
    TweenId id;
    Kind kind;
    Tween* parent = nullptr;
    Tween* top = this;

    Ticks delay = 0;
    Ticks duration = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    NodeHandle link;
    bool linked = false;

    // Property tweens.
    NodeHandle target;
    TweenProperty property = TweenProperty::Position;
    PropertyValue goal;  // the target, or the change for relative tweens
    PropertyValue startValue;
    PropertyValue endValue;
    bool relative = false;
    bool hasFrom = false;
    bool captured = false;

    // Float tweens.
    float fromValue = 0.0f;
    float toValue = 0.0f;
    std::function<void(float)> setter;

    // Sequences.
    std::vector<Entry> entries;
    std::vector<size_t> startOrder;  // entries by start time, ties in the order added
    mutable Ticks cachedLoop = -1;
    Ticks appendEnd = 0;
    Ticks lastAppendAt = 0;

    Callback onStart;
    Callback onStepComplete;
    Callback onComplete;

    // Running state.
    double elapsedSeconds = 0.0;
    Ticks position = 0;
    Ticks lastRendered = -1;
    bool begun = false;
    bool startFired = false;
    bool completed = false;
    bool killed = false;
    bool pendingComplete = false;
    bool busy = false;
};

}  // namespace delvyn
