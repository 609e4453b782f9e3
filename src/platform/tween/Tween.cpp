/*
 * Plays a tween, or a tree of them, along a timeline of whole ticks. Building a sequence moves
 * child tweens into its entries and drops the cached lengths up the parent chain. AdvanceTo then
 * walks from event to event: NextEventAfter finds the next one, Render puts the tree in its state
 * for that tick, and FireEvents runs the callbacks due since the last step. Times handed to a
 * child are relative to its own start, its delay included. Callbacks may kill or complete the
 * tween, so the stepping checks Halted(), which reads the flags of the top tween.
 */
#include "platform/tween/Tween.h"

#include <algorithm>
#include <cmath>

#include "common/DebugLog.h"
#include "platform/scene/Node.h"
#include "platform/tween/TweenRunner.h"

namespace delvyn {

Tween::Tween(TweenRunner& r, TweenId i, Kind k) : runner(&r), id(i), kind(k) {}

Tween::~Tween() = default;

Tween::Ticks Tween::ToTicks(double seconds) {
    // The negated test sends NaN to 0 along with zero and negative input. An input of 0.25 becomes
    // 250,000,000 ticks. Anything too large stops at NEVER - 1, because NEVER itself stands for
    // "no such time" and casting an out-of-range double to an integer is undefined.
    if (!(seconds > 0.0)) return 0;
    const double ticks = std::round(seconds * static_cast<double>(TICKS_PER_SECOND));
    return ticks >= static_cast<double>(NEVER) ? NEVER - 1 : static_cast<Ticks>(ticks);
}

// ---- settings ----

Tween& Tween::SetEase(Ease value) {
    ease = value;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay = ToTicks(seconds);
    ChangedLength();
    return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
    // Zero becomes 1 and anything below -1 becomes -1, so loops is never 0 and a negative count
    // means endless.
    loops = count == 0 ? 1 : std::max(count, -1);
    if (parent && loops < 0) loops = 1;
    loopType = type;
    ChangedLength();
    return *this;
}

Tween& Tween::SetUnscaled(bool value) {
    unscaled = value;
    return *this;
}

Tween& Tween::SetLink(const Node& node) {
    link = node.Handle();
    // Tells a link whose node is gone from a link that was never set; TargetsAlive needs the
    // difference.
    linked = true;
    return *this;
}

Tween& Tween::From(const PropertyValue& start) {
    startValue = start;
    hasFrom = true;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    onComplete = std::move(callback);
    return *this;
}

// ---- sequence building ----

void Tween::ChangedLength() {
    // The length of each enclosing sequence depends on this one, so the caches are cleared all the
    // way up. Without that, changing a child already in a sequence would leave the sequence with
    // its old length.
    for (Tween* t = this; t; t = t->parent) t->cachedLoop = -1;
}

void Tween::SetTop(Tween* newTop) {
    // The whole subtree gets the new top, because nested tweens ask it in Halted(): killing the
    // outermost tween has to stop them too.
    top = newTop;
    for (auto& entry : entries) {
        if (entry.tween) entry.tween->SetTop(newTop);
    }
}

Tween* Tween::Adopt(Tween& child) {
    // Only checks and changes nothing. Callers detach the child after this passes, so a refused
    // tween stays in the runner's list. The walk up the parents catches a sequence being put into
    // itself or into one of its own descendants.
    if (kind != Kind::Sequence) {
        DebugLog::Developer("tween: only a sequence can take other tweens");
        return nullptr;
    }
    for (const Tween* t = this; t; t = t->parent) {
        if (t == &child) {
            DebugLog::Developer("tween: a sequence cannot contain itself");
            return nullptr;
        }
    }
    if (child.runner != runner || child.parent || child.begun) {
        DebugLog::Developer("tween: only a fresh tween of the same runner can join a sequence");
        return nullptr;
    }
    return &child;
}

void Tween::AddEntry(Ticks at, std::unique_ptr<Tween> tween, Callback callback) {
    if (tween) {
        tween->parent = this;
        tween->SetTop(top);
        if (tween->loops < 0) tween->loops = 1;
    }
    entries.push_back({at, std::move(tween), std::move(callback)});
    // Indexes stay valid when entries reallocates. The stable sort keeps equal times in the order
    // added, which settles which tween writes last and which callback runs first.
    startOrder.push_back(entries.size() - 1);
    std::stable_sort(startOrder.begin(), startOrder.end(),
                     [&](size_t a, size_t b) { return entries[a].at < entries[b].at; });
    ChangedLength();
}

Tween& Tween::Append(Tween& tween) {
    if (!Adopt(tween)) return *this;
    // The new tween starts at the end of everything so far, inserted tweens and intervals
    // included, so this is read before the entry is added. After a 0.25 s tween and a 0.5 s
    // interval the next one starts at 750,000,000 ticks.
    const Ticks at = LoopTicks();
    auto owned = runner->Detach(tween);
    const Ticks length = owned->TotalTicks();
    AddEntry(at, std::move(owned), {});
    lastAppendAt = at;
    appendEnd = at + length;
    ChangedLength();
    return *this;
}

Tween& Tween::Join(Tween& tween) {
    if (!Adopt(tween)) return *this;
    // Only Append moves lastAppendAt, so a join after an interval or a callback still starts
    // beside the last appended tween, or at 0 when there is none.
    AddEntry(lastAppendAt, runner->Detach(tween), {});
    return *this;
}

Tween& Tween::Insert(float atSeconds, Tween& tween) {
    if (!Adopt(tween)) return *this;
    AddEntry(ToTicks(atSeconds), runner->Detach(tween), {});
    return *this;
}

Tween& Tween::AppendInterval(float seconds) {
    if (kind != Kind::Sequence) return *this;
    appendEnd = LoopTicks() + ToTicks(seconds);
    ChangedLength();
    return *this;
}

Tween& Tween::AppendCallback(Callback callback) {
    if (kind != Kind::Sequence) return *this;
    AddEntry(LoopTicks(), nullptr, std::move(callback));
    return *this;
}

Tween& Tween::InsertCallback(float atSeconds, Callback callback) {
    if (kind != Kind::Sequence) return *this;
    AddEntry(ToTicks(atSeconds), nullptr, std::move(callback));
    return *this;
}

// ---- lengths ----

Tween::Ticks Tween::LoopTicks() const {
    if (kind != Kind::Sequence) return duration;
    if (cachedLoop < 0) {
        // A trailing interval has no entry of its own; appendEnd is what keeps it in the length.
        Ticks length = appendEnd;
        for (const auto& entry : entries) {
            const Ticks entryEnd = entry.tween ? entry.at + entry.tween->TotalTicks() : entry.at;
            length = std::max(length, entryEnd);
        }
        cachedLoop = length;
    }
    return cachedLoop;
}

Tween::Ticks Tween::TotalTicks() const {
    const Ticks length = LoopTicks();
    // A delay of 1 s and 3 loops of 2 s give 7 s. A zero length leaves first, whatever the loop
    // count, which also protects the division below. That division detects an overflow before the
    // product is formed.
    if (length <= 0) return delay;
    if (loops < 0) return NEVER;
    if (loops > (NEVER - delay) / length) return NEVER;
    return delay + length * loops;
}

bool Tween::Moves() const {
    switch (kind) {
        case Kind::Property: return true;
        case Kind::Value: return static_cast<bool>(setter);
        case Kind::Sequence:
            return std::any_of(entries.begin(), entries.end(), [](const Entry& e) { return e.tween && e.tween->Moves(); });
    }
    return true;
}

bool Tween::TargetsAlive() const {
    if (linked && !link) return false;
    return kind != Kind::Property || static_cast<bool>(target);
}

// ---- rendering ----

void Tween::Capture() {
    captured = true;
    if (kind != Kind::Property) return;
    Node* node = target.Get();
    if (!node) return;
    if (!hasFrom) startValue = ReadProperty(*node, property);
    endValue = relative ? startValue + goal : goal;
}

void Tween::Apply(Ticks loopPosition, Ticks loopLength) {
    if (kind == Kind::Sequence) {
        RenderChildren(loopPosition);
        return;
    }
    // A zero length counts as fully done, so an instant tween lands on its end value. Sequences
    // have already returned, which is why their ease has no effect.
    const double progress = loopLength > 0 ? static_cast<double>(loopPosition) / static_cast<double>(loopLength) : 1.0;
    const float eased = ApplyEase(ease, static_cast<float>(progress));
    if (kind == Kind::Value) {
        if (setter) setter(fromValue + (toValue - fromValue) * eased);
        return;
    }
    if (Node* node = target.Get()) WriteProperty(*node, property, PropertyValue::Lerp(startValue, endValue, eased));
}

void Tween::Render(Ticks t) {
    lastRendered = t;
    if (t < delay) {
        // Before the start only a rewind (a looping sequence) shows the start again.
        if (captured) Apply(0, LoopTicks());
        return;
    }
    // The values are read once and kept for later loops, so a relative tween does not drift: from
    // 10 by 5, its ends stay 10 and 15 however often it loops.
    if (!captured) Capture();
    const Ticks length = LoopTicks();
    if (length <= 0) {
        Apply(0, 0);
        return;
    }
    const Ticks local = t - delay;
    Ticks index = local / length;
    Ticks loopPosition = local % length;
    // At the very end the division gives one loop too many: 3 loops of 100 at local time 300 give
    // index 3, position 0, corrected here to loop 2 at position 100. With two Yoyo loops the last
    // runs backwards, so the tween ends on its start value.
    if (loops > 0 && index >= loops) {
        index = loops - 1;
        loopPosition = length;
    }
    const bool forward = loopType == LoopType::Restart || index % 2 == 0;
    Apply(forward ? loopPosition : length - loopPosition, length);
}

void Tween::RenderChildren(Ticks p) {
    // Tweens not reached go back to their start, latest first, so that on a shared property the
    // earliest one's start shows; reached ones then render in start order, so the latest wins.
    for (auto it = startOrder.rbegin(); it != startOrder.rend(); ++it) {
        Entry& entry = entries[*it];
        // A lastRendered of 0 means the child already shows its start, and writing it again could
        // overwrite another tween's work on the same property.
        if (entry.tween && p < entry.at && entry.tween->captured && entry.tween->lastRendered != 0) {
            entry.tween->Render(0);
        }
    }
    for (const size_t i : startOrder) {
        Entry& entry = entries[i];
        if (!entry.tween || p < entry.at) continue;
        // The clamp gives a child its exact end even when a step jumps past it: one at 100 that
        // lasts 50 gets 50 when p is 400.
        const Ticks childTime = std::min(p - entry.at, entry.tween->TotalTicks());
        // A finished tween is left alone so that others may change what it animated.
        if (entry.tween->lastRendered != childTime) entry.tween->Render(childTime);
    }
}

// ---- events ----

Tween::Ticks Tween::NextEventAfter(Ticks t, bool observableOnly) const {
    // Only the loop containing t is searched. Its end is itself an event, so the walk stops there
    // before later loops matter. A sequence playing backwards offers nothing but that loop end.
    Ticks best = NEVER;
    auto consider = [&](Ticks event) {
        if (event > t && event < best) best = event;
    };
    if (!observableOnly || onStart) consider(delay);
    const Ticks length = LoopTicks();
    if (length <= 0) {
        consider(delay);
        return best;
    }
    const Ticks local = t - delay;
    const Ticks index = local < 0 ? 0 : local / length;
    if (loops > 0 && index >= loops) return best;
    const Ticks loopStart = delay + index * length;
    if (loopStart > NEVER - length) return best;
    consider(loopStart + length);
    const bool forward = loopType == LoopType::Restart || index % 2 == 0;
    if (kind == Kind::Sequence && forward) {
        const Ticks inLoop = t - loopStart;
        for (const auto& entry : entries) {
            if (!entry.tween) {
                consider(loopStart + entry.at);
                continue;
            }
            // Time is converted to the child's and back. In a loop starting at 0, with a child at
            // 40 that lasts 30 and t at 50, the child is asked from 10, answers 30, and the event
            // lies at 70.
            const Ticks childEvent = entry.tween->NextEventAfter(inLoop - entry.at, observableOnly);
            if (childEvent != NEVER) consider(loopStart + entry.at + childEvent);
        }
    }
    return best;
}

void Tween::Fire(const Callback& callback) {
    if (!callback) return;
    const Callback call = callback;  // it may replace itself
    call();
}

void Tween::FireEvents(Ticks a, Ticks b) {
    // The window excludes a and includes b, so consecutive windows neither miss nor repeat an
    // event. startFired keeps onStart to a single run even when an enclosing sequence loops.
    if (!startFired && a < delay && delay <= b) {
        startFired = true;
        Fire(onStart);
        if (Halted()) return;
    }
    const Ticks length = LoopTicks();
    if (length <= 0) {
        if (a < delay && delay <= b) {
            completed = true;
            Fire(onStepComplete);
            if (Halted()) return;
            Fire(onComplete);
        }
        return;
    }
    const Ticks first = a < delay ? 0 : (a - delay) / length;
    Ticks last = b < delay ? -1 : (b - delay) / length;
    if (loops > 0) last = std::min<Ticks>(last, loops - 1);
    // With loops of 100, the window (100, 200] covers loops 1 and 2: loop 1 ends at 200, and then
    // the entries at time 0 of loop 2 fire on that same tick.
    for (Ticks k = first; k <= last; ++k) {
        const Ticks loopStart = delay + k * length;
        const bool forward = loopType == LoopType::Restart || k % 2 == 0;
        if (kind == Kind::Sequence && forward) {
            FireChildren(a - loopStart, b - loopStart);
            if (Halted()) return;
        }
        const Ticks loopEnd = loopStart + length;
        if (a < loopEnd && loopEnd <= b) {
            const bool final = loops > 0 && k == loops - 1;
            // Set before the callbacks, so they already see IsComplete() and the runner no longer
            // finds a top-level tween by its id.
            if (final) completed = true;
            Fire(onStepComplete);
            if (Halted()) return;
            if (final) {
                Fire(onComplete);
                if (Halted()) return;
            }
        }
    }
}

void Tween::FireChildren(Ticks a, Ticks b) {
    for (const size_t i : startOrder) {
        Entry& entry = entries[i];
        if (entry.tween) {
            // Nothing is due from a child that starts after b or had already ended by a.
            if (b < entry.at || a >= entry.at + entry.tween->TotalTicks()) continue;
            entry.tween->FireEvents(a - entry.at, b - entry.at);
        } else if (a < entry.at && entry.at <= b) {
            Fire(entry.callback);
        }
        if (Halted()) return;
    }
}

void Tween::AdvanceTo(Ticks targetTime) {
    targetTime = std::min(targetTime, TotalTicks());
    // Before the first step, events at time 0 are still to come.
    Ticks at = begun ? position : -1;
    begun = true;
    int steps = 0;
    while (!Halted()) {
        // Starts count as stops too, so start values are read at the right moment. If a linear
        // move from 0 to 100 takes 1 s and a relative move is inserted at 0.5 s, one long frame
        // still stops there and reads 50, not 100.
        const Ticks next = NextEventAfter(at, false);
        if (next == NEVER || next > targetTime) break;
        if (++steps > TweenRunner::MAX_STEPS_PER_ADVANCE) {
            DebugLog::Developer("tween: too many steps in one frame; the rest of the frame is skipped");
            break;
        }
        // Rendering and moving the position come first, so callbacks see the nodes as they are at
        // this tick.
        Render(next);
        position = next;
        FireEvents(at, next);
        at = next;
    }
    // Landing exactly on an event leaves what its callbacks did in place.
    if (!Halted() && targetTime > at) {
        Render(targetTime);
        position = targetTime;
    }
}

}  // namespace delvyn
