/*
 * Turns stored input into state changes and clip motion for one node. The setters only record
 * triggers and parameters; Advance later consumes them, and both triggers and bare conditions lead
 * to Enter. Enter rebuilds the active tracks and events through PrepareClip, poses the nodes with
 * Sample, and raises events through FireUpTo and Emit. Event handlers run in the middle of this
 * work and may enter another state or destroy the animator. Steps that can raise events therefore
 * return a Flow, with serial revealing a state change and the weak copy of life revealing
 * destruction.
 */
#include "platform/scene/Animator.h"

#include <algorithm>

#include "platform/scene/ClipLibrary.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

namespace delvyn {

namespace {

// Guards a loop that a zero-length looping clip could otherwise never leave.
constexpr int MAX_LOOPS_PER_ADVANCE = 1000;
// Time is a running sum of frame deltas, so an event due exactly now can compute as a hair later;
// the slack fires it in this frame.
constexpr double EVENT_SLACK = 1e-9;

PropertyValue Evaluate(const std::vector<Keyframe>& keys, double t) {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    for (size_t i = 1; i < keys.size(); ++i) {
        const Keyframe& next = keys[i];
        if (t < next.time) {
            const Keyframe& prev = keys[i - 1];
            const double span = next.time - prev.time;
            const float progress = span > 0.0 ? static_cast<float>((t - prev.time) / span) : 1.0f;
            return PropertyValue::Lerp(prev.value, next.value, ApplyEase(next.ease, progress));
        }
    }
    return keys.back().value;
}

}  // namespace

Animator::Animator(Node& owner) : node(owner) {}

Animator::~Animator() = default;

void Animator::Remember(std::deque<std::string>& history, std::string_view entry) {
    history.emplace_back(entry);
    if (history.size() > MAX_HISTORY) history.pop_front();
}

// ---- triggers and parameters ----

void Animator::SetTrigger(std::string_view trigger) {
    // The history takes each call but pending holds a name once, so two calls before an advance
    // count twice in TimesTriggered and are processed once.
    Remember(triggerHistory, trigger);
    if (!IsTriggerPending(trigger)) pending.emplace_back(trigger);
    freshInput = true;
}

void Animator::ResetTrigger(std::string_view trigger) {
    pending.erase(std::remove(pending.begin(), pending.end(), trigger), pending.end());
}

bool Animator::IsTriggerPending(std::string_view trigger) const {
    return std::find(pending.begin(), pending.end(), trigger) != pending.end();
}

// The pointer goes into the parameters vector, so it holds only until a new parameter is added.
Animator::Parameter* Animator::FindParameter(std::string_view name) {
    for (auto& p : parameters) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

const Animator::Parameter* Animator::FindParameter(std::string_view name) const {
    for (const auto& p : parameters) {
        if (p.name == name) return &p;
    }
    return nullptr;
}

// Writing an unchanged value returns before freshInput is set, so code that repeats a value every
// frame does not keep the animator awake. A new parameter counts as input even when its value is
// 0.
void Animator::SetParameter(std::string_view name, float value) {
    Parameter* p = FindParameter(name);
    if (!p) {
        parameters.push_back({std::string(name), value});
    } else if (p->value == value) {
        return;
    } else {
        p->value = value;
    }
    freshInput = true;
}

void Animator::SetBool(std::string_view parameter, bool value) { SetParameter(parameter, value ? 1.0f : 0.0f); }
void Animator::SetFloat(std::string_view parameter, float value) { SetParameter(parameter, value); }
void Animator::SetInteger(std::string_view parameter, int value) { SetParameter(parameter, static_cast<float>(value)); }

bool Animator::GetBool(std::string_view parameter) const {
    const Parameter* p = FindParameter(parameter);
    return p && p->value != 0.0f;
}
float Animator::GetFloat(std::string_view parameter) const {
    const Parameter* p = FindParameter(parameter);
    return p ? p->value : 0.0f;
}
// The cast cuts toward zero, so a stored 2.9 reads as 2.
int Animator::GetInteger(std::string_view parameter) const { return static_cast<int>(GetFloat(parameter)); }

// ---- states and events ----

void Animator::AddState(std::string state, AnimationClip stateClip) {
    // Replacing a clip leaves a running state alone, because PrepareClip took its own copy; the
    // new clip is used at the next entry.
    for (auto& own : ownStates) {
        if (own.name == state) {
            own.clip = std::move(stateClip);
            return;
        }
    }
    ownStates.push_back({std::move(state), std::move(stateClip)});
}

void Animator::AddTransition(AnimatorTransition transition) { transitions.push_back(std::move(transition)); }

void Animator::AddEvent(std::string state, float normalizedTime, std::string event) {
    stateEvents.push_back({std::move(state), normalizedTime, std::move(event)});
}

void Animator::OnEvent(std::string event, std::function<void()> handler) {
    handlers[std::move(event)].push_back(std::move(handler));
}

void Animator::ClearEventHandlers(std::string_view event) {
    if (auto it = handlers.find(std::string(event)); it != handlers.end()) handlers.erase(it);
}

// The view points into the history entry, so it must not be kept past ClearHistory or the entry's
// removal as the oldest.
std::string_view Animator::LastTrigger() const {
    return triggerHistory.empty() ? std::string_view() : std::string_view(triggerHistory.back());
}

int Animator::TimesTriggered(std::string_view trigger) const {
    return static_cast<int>(std::count(triggerHistory.begin(), triggerHistory.end(), trigger));
}

void Animator::ClearHistory() {
    triggerHistory.clear();
    eventHistory.clear();
}

float Animator::NormalizedTime() const {
    // A clip without length cannot be divided by: it reads as 0 while its entry events are firing
    // and as 1 once they are done.
    if (clip.duration <= 0.0f) return playing ? 0.0f : 1.0f;
    return static_cast<float>(time / clip.duration);
}

// Entering the current state again restarts it. A handler may destroy the animator during this
// call.
void Animator::Play(std::string_view state) { Enter(state); }

// ---- advancing ----

bool Animator::From(const AnimatorTransition& transition) const {
    return transition.from.empty() || transition.from == current;
}

// Every condition must hold, and an empty list does. A parameter that was never set reads as 0, so
// IsFalse holds for it.
bool Animator::ConditionsHold(const AnimatorTransition& transition) const {
    if (transition.atClipEnd && !clipEnded) return false;
    for (const auto& condition : transition.conditions) {
        const float value = GetFloat(condition.parameter);
        bool holds = false;
        switch (condition.test) {
            case AnimatorCondition::Test::IsTrue: holds = value != 0.0f; break;
            case AnimatorCondition::Test::IsFalse: holds = value == 0.0f; break;
            case AnimatorCondition::Test::Greater: holds = value > condition.threshold; break;
            case AnimatorCondition::Test::Less: holds = value < condition.threshold; break;
            case AnimatorCondition::Test::Equals: holds = value == condition.threshold; break;
            case AnimatorCondition::Test::NotEquals: holds = value != condition.threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

bool Animator::IsQuiet() const {
    if (playing || freshInput || !pending.empty()) return false;
    // Conditions are not tested here: a triggerless transition to another state is enough to keep
    // the animator from being quiet.
    for (const auto& transition : transitions) {
        if (transition.trigger.empty() && transition.to != current) return false;
    }
    return true;
}

void Animator::Advance(float scaledDelta, float unscaledDelta) {
    // Cleared before any handler can run, so input set during this advance still marks the next
    // one as needed.
    freshInput = false;
    if (ProcessTriggers() == Flow::Dead) return;
    if (TakeConditionTransition() == Flow::Dead) return;
    if (!playing) return;
    const bool wasPlaying = playing;
    if (AdvanceClip(useUnscaled ? unscaledDelta : scaledDelta) == Flow::Dead) return;
    // Transitions waiting for the clip's end get their chance in the same frame, without a frame
    // spent on the ended clip.
    if (wasPlaying && clipEnded) TakeConditionTransition();
}

Animator::Flow Animator::ProcessTriggers() {
    if (pending.empty()) return Flow::Continue;
    // Triggers set by the handlers below wait for the next advance.
    std::vector<std::string> batch;
    batch.swap(pending);
    std::vector<std::string> kept;
    // Triggers run in the order they were set, each judged against the state the previous one
    // entered. If the first enters "open", a transition from "open" can answer the second in the
    // same advance.
    for (const std::string& trigger : batch) {
        bool mentioned = false;
        const AnimatorTransition* taken = nullptr;
        for (const auto& transition : transitions) {
            if (transition.trigger != trigger) continue;
            mentioned = true;
            if (From(transition) && ConditionsHold(transition)) {
                taken = &transition;
                // The first fitting transition in the order of adding wins.
                break;
            }
        }
        Flow flow = Flow::Continue;
        if (!mentioned) {
            flow = Enter(trigger);
        } else if (taken) {
            const std::string target = taken->to;  // a handler may add transitions meanwhile
            flow = Enter(target);
        } else {
            kept.push_back(trigger);
        }
        if (flow == Flow::Dead) return flow;
    }
    // Kept triggers line up behind those set by handlers meanwhile, and a name already pending is
    // not doubled.
    for (auto& trigger : kept) {
        if (!IsTriggerPending(trigger)) pending.push_back(std::move(trigger));
    }
    return Flow::Continue;
}

Animator::Flow Animator::TakeConditionTransition() {
    for (const auto& transition : transitions) {
        // Skipping the current state matters: a condition that stays true would otherwise restart
        // the state on every advance.
        if (!transition.trigger.empty() || transition.to == current) continue;
        if (From(transition) && ConditionsHold(transition)) {
            // Copied because a handler run by Enter may add transitions and move the vector's
            // elements.
            const std::string target = transition.to;
            return Enter(target);
        }
    }
    return Flow::Continue;
}

Animator::Flow Animator::Enter(std::string_view state) {
    // Raised before any handler runs, so an outer call still working on the previous state notices
    // the entry.
    ++serial;
    current = std::string(state);
    time = 0.0;
    nextEvent = 0;
    clipEnded = false;
    playing = true;
    PrepareClip(state);
    // The first pose is written before events fire, so handlers see the nodes as the new state
    // places them.
    Sample(0.0);
    if (clip.duration <= 0.0f) {
        const unsigned mine = serial;
        const Flow flow = FireUpTo(0.0);
        // If a handler entered another state, playing and clipEnded now describe that state and
        // must not be overwritten below.
        if (flow != Flow::Continue || serial != mine) return flow == Flow::Dead ? flow : Flow::Interrupted;
        playing = false;
        clipEnded = true;
        return Flow::Continue;
    }
    return FireUpTo(0.0);
}

void Animator::PrepareClip(std::string_view state) {
    const OwnState* own = nullptr;
    for (const auto& s : ownStates) {
        if (s.name == state) own = &s;
    }
    if (own) {
        clip = own->clip;
    } else if (const Scene* scene = node.GetScene()) {
        auto built = scene->Clips().Build(clipSetName, state, node);
        clip = built ? std::move(*built) : AnimationClip();
    } else {
        clip = AnimationClip();
    }
    tracks.clear();
    for (size_t i = 0; i < clip.tracks.size(); ++i) {
        const ClipTrack& track = clip.tracks[i];
        Node* target = track.path.empty() ? &node : node.Find(track.path);
        // A track whose node is not found is dropped, and the rest of the clip still plays.
        if (!target) continue;
        // The track index is stored because dropped tracks make the two lists differ. A relative
        // track reads its base now, before the first Sample writes: a base of 100 and a key of 20
        // give 120.
        tracks.push_back({target->Handle(), i, track.relative ? ReadProperty(*target, track.property) : PropertyValue()});
    }
    events.clear();
    const double duration = std::max(0.0f, clip.duration);
    // Points become seconds here: point 0.5 of a 2 second clip is due at 1.0.
    for (const auto& e : clip.events) events.push_back({e.normalizedTime * duration, e.normalizedTime, e.name});
    for (const auto& e : stateEvents) {
        if (e.state == state) events.push_back({e.normalizedTime * duration, e.normalizedTime, e.name});
    }
    // By point rather than time: with no length every event is at time 0 but keeps its order.
    std::stable_sort(events.begin(), events.end(),
                     [](const ActiveEvent& a, const ActiveEvent& b) { return a.point < b.point; });
}

void Animator::Sample(double t) {
    for (const ActiveTrack& active : tracks) {
        Node* target = active.node.Get();
        // The node may have been destroyed since the state was entered.
        if (!target) continue;
        const ClipTrack& track = clip.tracks[active.track];
        PropertyValue value = Evaluate(track.keys, t);
        // The base stays fixed for the whole state, so offsets do not pile up from frame to frame.
        if (track.relative) value = active.base + value;
        WriteProperty(*target, track.property, value);
    }
}

Animator::Flow Animator::Emit(const std::string& event) {
    Remember(eventHistory, event);
    const auto it = handlers.find(event);
    if (it == handlers.end()) return Flow::Continue;
    const std::vector<std::function<void()>> calls = it->second;  // handlers may change the list
    // Once a handler has destroyed the animator no member may be read, so this check and the list
    // of calls both live in locals.
    const std::weak_ptr<int> alive = life;
    const unsigned mine = serial;
    for (const auto& call : calls) {
        if (call) call();
        // Destruction stops the remaining handlers, while a mere state change lets them all run
        // and is reported afterwards.
        if (alive.expired()) return Flow::Dead;
    }
    return serial == mine ? Flow::Continue : Flow::Interrupted;
}

Animator::Flow Animator::FireUpTo(double t) {
    const bool all = clip.duration <= 0.0f;
    while (nextEvent < events.size() && (all || events[nextEvent].time <= t + EVENT_SLACK)) {
        // The name is copied and the index moved on before the handlers run, since they may enter
        // a state that rebuilds events and resets nextEvent.
        const std::string event = events[nextEvent].name;
        ++nextEvent;
        const Flow flow = Emit(event);
        if (flow != Flow::Continue) return flow;
    }
    return Flow::Continue;
}

Animator::Flow Animator::AdvanceClip(double dt) {
    const double duration = clip.duration;
    double target = time + std::max(0.0, dt);
    if (!clip.loop) {
        target = std::min(target, duration);
        time = target;
        Sample(target);
        const unsigned mine = serial;
        const Flow flow = FireUpTo(target);
        if (flow != Flow::Continue || serial != mine) return flow;
        // Reached after the events up to the end have fired, so an event at point 1 comes before
        // the clip counts as ended.
        if (time >= duration) {
            playing = false;
            clipEnded = true;
        }
        return Flow::Continue;
    }
    const unsigned mine = serial;
    // Each pass plays out the rest of one loop, so a long frame loses no events. With duration 1,
    // time 0.8 and a delta of 1.5, target goes from 2.3 to 1.3 to 0.3.
    for (int loops = 0; target >= duration && loops < MAX_LOOPS_PER_ADVANCE; ++loops) {
        time = duration;
        Sample(duration);
        const Flow flow = FireUpTo(duration);
        if (flow != Flow::Continue || serial != mine) return flow;
        target -= duration;
        time = 0.0;
        nextEvent = 0;
    }
    // The clamp matters when the loop limit stopped the passes with more than a duration left.
    time = std::min(target, duration);
    Sample(time);
    return FireUpTo(time);
}

bool Animator::Moving(float timeScale) const {
    if (!playing || clip.duration <= 0.0f || (!useUnscaled && timeScale <= 0.0f)) return false;
    if (!clip.loop && time >= clip.duration) return false;
    return std::any_of(clip.tracks.begin(), clip.tracks.end(),
                       [](const ClipTrack& track) { return track.keys.size() > 1; });
}

double Animator::SecondsToNextEvent(float timeScale) const {
    // Fresh input needs an advance only if a trigger waits or some transition could react to it.
    if (freshInput && (!pending.empty() || !transitions.empty())) return 0.0;
    if (!playing) return -1.0;
    const double duration = clip.duration;
    double gameSeconds = 0.0;
    if (nextEvent < events.size()) {
        gameSeconds = events[nextEvent].time - time;
    } else if (!clip.loop) {
        gameSeconds = duration - time;  // the clip's end
    } else if (!events.empty()) {
        // The next event lies in the following loop: with duration 2, time 1.5 and a first event
        // at 0.25, that is 0.75 seconds away.
        gameSeconds = duration - time + events.front().time;
    } else {
        return -1.0;  // a loop with nothing to say
    }
    gameSeconds = std::max(0.0, gameSeconds);
    if (useUnscaled) return gameSeconds;
    // Converts to real time: 1 second of clip at time scale 0.5 takes 2 real seconds, and a
    // stopped scale never gets there.
    return timeScale > 0.0f ? gameSeconds / timeScale : -1.0;
}

}  // namespace delvyn
