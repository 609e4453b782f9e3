/*
 * Owns the top-level tweens and steps them in Advance. The factory methods add a tween to the list
 * and return a reference to it; joining a sequence takes it out again through Detach. Callbacks
 * may call back into the runner, so nothing is erased while depth is above zero: tweens are
 * flagged or their slots left null, and Sweep clears them when the outermost pass is over. Lookups
 * go by id and skip flagged tweens, so an old id is simply not found.
 */
#include "platform/tween/TweenRunner.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace delvyn {

TweenRunner::TweenRunner() { tweens.reserve(64); }

TweenRunner::~TweenRunner() = default;

// ---- making tweens ----

Tween& TweenRunner::Make(Tween::Kind kind) {
    // The constructor is private, so std::make_unique could not call it. The tween lives on the
    // heap, and the returned reference survives growth of the list.
    tweens.push_back(std::unique_ptr<Tween>(new Tween(*this, nextId++, kind)));
    return *tweens.back();
}

Tween& TweenRunner::MakeProperty(Node& node, TweenProperty property, const PropertyValue& value, float seconds,
                                 bool relative) {
    Tween& tween = Make(Tween::Kind::Property);
    // The node's current value is not read here; Capture does that once the tween starts.
    tween.target = node.Handle();
    tween.property = property;
    tween.goal = value;
    tween.relative = relative;
    tween.duration = Tween::ToTicks(seconds);
    return tween;
}

Tween& TweenRunner::To(Node& node, TweenProperty property, const PropertyValue& to, float seconds) {
    return MakeProperty(node, property, to, seconds, false);
}

Tween& TweenRunner::By(Node& node, TweenProperty property, const PropertyValue& delta, float seconds) {
    return MakeProperty(node, property, delta, seconds, true);
}

Tween& TweenRunner::Float(float from, float to, float seconds, std::function<void(float)> setter) {
    Tween& tween = Make(Tween::Kind::Value);
    tween.fromValue = from;
    tween.toValue = to;
    tween.setter = std::move(setter);
    tween.duration = Tween::ToTicks(seconds);
    return tween;
}

Tween& TweenRunner::DelayedCall(float seconds, Tween::Callback callback) {
    Tween& tween = Make(Tween::Kind::Value);
    tween.ease = Ease::Linear;
    tween.duration = Tween::ToTicks(seconds);
    // With no setter the tween only waits, and Moves() is false for it. The callback sits in
    // onComplete, so calling OnComplete() on the result replaces it. A time of zero fires in the
    // next pass, not inside this call.
    tween.onComplete = std::move(callback);
    return tween;
}

Tween& TweenRunner::NewSequence() {
    // A new sequence has length zero, so one still empty when it is first advanced completes right
    // there, after any delay.
    Tween& tween = Make(Tween::Kind::Sequence);
    tween.ease = Ease::Linear;
    return tween;
}

std::unique_ptr<Tween> TweenRunner::Detach(Tween& tween) {
    for (auto& slot : tweens) {
        if (slot.get() == &tween) {
            std::unique_ptr<Tween> owned = std::move(slot);  // the null slot is swept later
            Sweep();
            return owned;
        }
    }
    return nullptr;
}

// ---- running ----

void TweenRunner::Advance(float scaledDelta, float unscaledDelta) {
    ++depth;
    // Tweens made during the pass are appended and wait for the next one.
    const size_t count = tweens.size();
    // Slots are reached by index because a callback may add tweens and make the vector reallocate.
    for (size_t i = 0; i < count; ++i) {
        Tween* tween = tweens[i].get();
        if (!tween || !Running(*tween)) continue;
        if (!tween->TargetsAlive()) {
            tween->killed = true;  // its node is gone: no callbacks
            continue;
        }
        const float delta = tween->unscaled ? unscaledDelta : scaledDelta;
        // The sum is kept in seconds and converted whole each time, so rounding to ticks does not
        // build up over frames. A negative delta counts as zero.
        tween->elapsedSeconds += std::max(0.0f, delta);
        tween->busy = true;
        tween->AdvanceTo(Tween::ToTicks(tween->elapsedSeconds));
        tween->busy = false;
        if (tween->pendingComplete && !tween->killed) Finish(*tween);
    }
    --depth;
    Sweep();
}

void TweenRunner::Finish(Tween& tween) {
    // Cleared first, since Halted() would otherwise stop AdvanceTo before its first step.
    tween.pendingComplete = false;
    ++depth;
    tween.busy = true;
    const Tween::Ticks total = tween.TotalTicks();
    if (total != Tween::NEVER) {
        tween.AdvanceTo(total);
    } else {
        // An endless tween ends the loop it is in.
        const Tween::Ticks length = tween.LoopTicks();
        const Tween::Ticks at = tween.begun ? tween.position : 0;
        // With loops of 100 and no delay, position 250 lies in loop 2 and the tween advances to
        // 300. An endless tween has no final loop for FireEvents to recognise, so onComplete is
        // fired below.
        const Tween::Ticks loop = at <= tween.delay || length <= 0 ? 0 : (at - tween.delay) / length;
        tween.AdvanceTo(tween.delay + (loop + 1) * length);
        if (!tween.killed && !tween.pendingComplete) {
            tween.completed = true;
            tween.Fire(tween.onComplete);
        }
    }
    tween.completed = tween.completed || !tween.killed;
    tween.busy = false;
    --depth;
    if (tween.pendingComplete) tween.pendingComplete = false;  // asked again from its own callback
}

void TweenRunner::Sweep() {
    // Erasing now would shift the slots and free tweens that a pass further up the call stack is
    // still using.
    if (depth > 0) return;
    tweens.erase(std::remove_if(tweens.begin(), tweens.end(), [](const auto& t) { return !t || !Running(*t); }),
                 tweens.end());
}

double TweenRunner::SecondsToNextEvent(float timeScale) const {
    double best = -1.0;
    for (const auto& slot : tweens) {
        const Tween* tween = slot.get();
        if (!tween || !Running(*tween) || !tween->TargetsAlive()) continue;
        if (!tween->unscaled && timeScale <= 0.0f) continue;
        // Starting from -1 lets events at time 0 count for a tween that has not been stepped yet.
        const Tween::Ticks next = tween->NextEventAfter(tween->begun ? tween->position : -1, true);
        if (next == Tween::NEVER) continue;
        double seconds = static_cast<double>(next) / Tween::TICKS_PER_SECOND - tween->elapsedSeconds;
        seconds = std::max(0.0, seconds);
        // An event 1 s ahead at a time scale of 0.5 is 2 real seconds away. Scaled tweens at scale
        // zero were skipped above, so this cannot divide by zero.
        if (!tween->unscaled) seconds /= timeScale;
        if (best < 0.0 || seconds < best) best = seconds;
    }
    return best;
}

bool TweenRunner::Animating(float timeScale) const {
    return std::any_of(tweens.begin(), tweens.end(), [timeScale](const auto& slot) {
        const Tween* tween = slot.get();
        if (!tween || !Running(*tween) || !tween->TargetsAlive()) return false;
        return (tween->unscaled || timeScale > 0.0f) && tween->Moves();
    });
}

// ---- control ----

Tween* TweenRunner::Find(TweenId id) const {
    // Tweens inside a sequence have left this list, so their ids find nothing.
    for (const auto& slot : tweens) {
        if (slot && slot->id == id && Running(*slot)) return slot.get();
    }
    return nullptr;
}

bool TweenRunner::Kill(TweenId id, bool complete) {
    if (complete) return Complete(id);
    Tween* tween = Find(id);
    if (!tween) return false;
    tween->killed = true;
    Sweep();
    return true;
}

bool TweenRunner::Complete(TweenId id) {
    Tween* tween = Find(id);
    if (!tween) return false;
    // Its AdvanceTo is still on the call stack; the flag makes Halted() true, which ends that
    // stepping first.
    if (tween->busy) {
        tween->pendingComplete = true;  // finished once its current step returns
        return true;
    }
    Finish(*tween);
    Sweep();
    return true;
}

int TweenRunner::KillTweensOf(const Node& node, bool complete) {
    // Ids are collected first because completing a tween runs callbacks that can change the list.
    // One that is gone by its turn is not counted. Only a top-level tween's own target and link
    // are compared, so a sequence is matched through its link, not through its children.
    std::vector<TweenId> ids;
    for (const auto& slot : tweens) {
        if (slot && Running(*slot) && (slot->target.Refers(node) || slot->link.Refers(node))) ids.push_back(slot->id);
    }
    int count = 0;
    for (const TweenId id : ids) count += Kill(id, complete) ? 1 : 0;
    return count;
}

void TweenRunner::KillAll() {
    for (auto& slot : tweens) {
        // No callbacks run; during a pass the tweens stay allocated until it ends.
        if (slot) slot->killed = true;
    }
    Sweep();
}

bool TweenRunner::IsActive(TweenId id) const { return Find(id) != nullptr; }

bool TweenRunner::IsTweening(const Node& node) const {
    return std::any_of(tweens.begin(), tweens.end(), [&](const auto& t) {
        return t && Running(*t) && (t->target.Refers(node) || t->link.Refers(node));
    });
}

int TweenRunner::ActiveCount() const {
    // A sequence counts as one, however many tweens it holds.
    return static_cast<int>(std::count_if(tweens.begin(), tweens.end(), [](const auto& t) { return t && Running(*t); }));
}

}  // namespace delvyn
