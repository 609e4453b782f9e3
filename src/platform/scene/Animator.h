#pragma once
// The animator part of a node: named triggers and bool/float/int parameters drive transitions
// between states; each state plays a clip (keyframe tracks on node properties) and raises named
// events at points of it, which logic hooks with OnEvent.
//
// The rule for triggers:
//  - SetTrigger records the trigger at once (TriggerHistory, LastTrigger) and leaves it pending.
//  - At the animator's next advance (the frame loop's animator pass) a pending trigger enters the
//    state its transition names, or, when no transition mentions the trigger, the state of the
//    same name. A trigger that has transitions, none of which can be taken now, stays pending.
//  - The state's clip is the one given with AddState, else the scene's ClipLibrary entry for the
//    state's name (under the clip set first), else none.
//  - A state's events are the clip's own plus those declared with AddEvent. They fire as the clip
//    passes their point; with no clip, or a clip of length 0, they all fire, in order of their
//    point, on entering the state. Logic waiting on "the midpoint of flip" therefore goes on in
//    the next frame when no motion has been registered (headless play, tests).
//  - Entering another state abandons the events of the clip that was playing.
// An animator on an inactive node does not advance; its triggers wait until the node is active.
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/scene/AnimationClip.h"
#include "platform/scene/AnimatorTransition.h"
#include "platform/scene/NodeHandle.h"

namespace delvyn {

class Node;

class Animator {
public:
    static constexpr size_t MAX_HISTORY = 256;  // recent triggers and events kept for inspection

    explicit Animator(Node& owner);
    ~Animator();
    Animator(const Animator&) = delete;
    Animator& operator=(const Animator&) = delete;

    // Triggers and parameters.
    void SetTrigger(std::string_view trigger);
    void ResetTrigger(std::string_view trigger);
    bool IsTriggerPending(std::string_view trigger) const;
    void SetBool(std::string_view parameter, bool value);
    void SetFloat(std::string_view parameter, float value);
    void SetInteger(std::string_view parameter, int value);
    bool GetBool(std::string_view parameter) const;
    float GetFloat(std::string_view parameter) const;
    int GetInteger(std::string_view parameter) const;

    // States, transitions and clips.
    void AddState(std::string state, AnimationClip clip);
    void AddTransition(AnimatorTransition transition);
    // Scopes library lookups: state "flip" with clip set "card" looks for "card/flip" first.
    void SetClipSet(std::string clipSet) { clipSetName = std::move(clipSet); }
    // Enters `state` now, without a trigger; its events at point 0 fire before this returns.
    void Play(std::string_view state);
    void SetUnscaled(bool unscaled) { useUnscaled = unscaled; }
    // A loop for life alone (a glow breathing): it may rest while nobody is looking, so that a
    // screen left alone costs a phone nothing.
    void SetAmbient(bool value) { ambient = value; }
    bool IsAmbient() const { return ambient; }

    // Events.
    void AddEvent(std::string state, float normalizedTime, std::string event);
    void OnEvent(std::string event, std::function<void()> handler);
    void ClearEventHandlers(std::string_view event);

    // What has happened, for tests and the automation console.
    const std::deque<std::string>& TriggerHistory() const { return triggerHistory; }
    std::string_view LastTrigger() const;
    int TimesTriggered(std::string_view trigger) const;
    const std::deque<std::string>& EventHistory() const { return eventHistory; }
    void ClearHistory();
    const std::string& CurrentState() const { return current; }
    bool IsPlaying() const { return playing; }
    float NormalizedTime() const;

    Node& Owner() const { return node; }

    // Called by the scene's animator pass.
    void Advance(float scaledDelta, float unscaledDelta);
    // Nothing to play, no trigger waiting and no condition that could move it on: advancing it would
    // change nothing, so the scene need not even ask whether it is active.
    bool IsQuiet() const;
    // Real seconds until this animator next does something observable (a trigger to take, an
    // event, a clip's end); negative when idle.
    double SecondsToNextEvent(float timeScale) const;
    // Whether the playing clip moves something from frame to frame (a clip of still poses does not).
    bool Moving(float timeScale) const;

private:
    enum class Flow { Continue, Interrupted, Dead };

    struct Parameter {
        std::string name;
        float value = 0.0f;  // bools as 0/1, ints exactly
    };
    struct OwnState {
        std::string name;
        AnimationClip clip;
    };
    struct StateEvent {
        std::string state;
        float normalizedTime;
        std::string name;
    };
    struct ActiveTrack {
        NodeHandle node;
        size_t track;
        PropertyValue base;
    };
    struct ActiveEvent {
        double time;
        float point;
        std::string name;
    };

    Parameter* FindParameter(std::string_view name);
    const Parameter* FindParameter(std::string_view name) const;
    void SetParameter(std::string_view name, float value);
    bool ConditionsHold(const AnimatorTransition& transition) const;
    bool From(const AnimatorTransition& transition) const;
    Flow ProcessTriggers();
    Flow TakeConditionTransition();
    Flow AdvanceClip(double dt);
    Flow Enter(std::string_view state);
    void PrepareClip(std::string_view state);
    void Sample(double t);
    Flow FireUpTo(double t);
    Flow Emit(const std::string& event);
    static void Remember(std::deque<std::string>& history, std::string_view entry);

    Node& node;
    std::string clipSetName;
    bool useUnscaled = false;
    bool ambient = false;
    std::vector<Parameter> parameters;
    std::vector<OwnState> ownStates;
    std::vector<AnimatorTransition> transitions;
    std::vector<StateEvent> stateEvents;
    std::unordered_map<std::string, std::vector<std::function<void()>>> handlers;

    std::vector<std::string> pending;
    bool freshInput = false;  // a trigger or parameter set since the last advance
    std::deque<std::string> triggerHistory;
    std::deque<std::string> eventHistory;

    std::string current;
    AnimationClip clip;
    std::vector<ActiveTrack> tracks;
    std::vector<ActiveEvent> events;
    size_t nextEvent = 0;
    double time = 0.0;
    bool playing = false;
    bool clipEnded = false;
    unsigned serial = 0;  // grows on every state entry, so a handler that changes state is noticed
    std::shared_ptr<int> life = std::make_shared<int>(0);
};

}  // namespace delvyn
