#pragma once
// Makes and advances tweens. Owned by the frame loop, which calls Advance once a frame after the
// timed sequences; tweens made before that in a frame already advance in it, tweens made by
// callbacks during it start with the next frame.
//
// Kill, Complete and the rest may be called from anywhere, tween callbacks included; a tween
// killed or completed during Advance stops at once and is freed after the pass.
#include <functional>
#include <memory>
#include <vector>

#include "platform/scene/Color.h"
#include "platform/scene/Vec2.h"
#include "platform/tween/Tween.h"

namespace delvyn {

class Node;

class TweenRunner {
public:
    // Steps one tween may take in one Advance before the rest of the frame is skipped (a guard
    // against a runaway loop of zero-length steps, never reached by a sound tween).
    static constexpr int MAX_STEPS_PER_ADVANCE = 100000;

    TweenRunner();
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // Node tweens.
    Tween& To(Node& node, TweenProperty property, const PropertyValue& to, float seconds);
    Tween& By(Node& node, TweenProperty property, const PropertyValue& delta, float seconds);
    Tween& Move(Node& node, Vec2 to, float seconds) { return To(node, TweenProperty::Position, to, seconds); }
    Tween& MoveBy(Node& node, Vec2 delta, float seconds) { return By(node, TweenProperty::Position, delta, seconds); }
    Tween& MoveX(Node& node, float x, float seconds) { return To(node, TweenProperty::PositionX, x, seconds); }
    Tween& MoveY(Node& node, float y, float seconds) { return To(node, TweenProperty::PositionY, y, seconds); }
    Tween& Scale(Node& node, Vec2 to, float seconds) { return To(node, TweenProperty::Scale, to, seconds); }
    Tween& Scale(Node& node, float to, float seconds) { return Scale(node, Vec2{to, to}, seconds); }
    Tween& Rotate(Node& node, float degrees, float seconds) { return To(node, TweenProperty::Rotation, degrees, seconds); }
    Tween& RotateBy(Node& node, float degrees, float seconds) {
        return By(node, TweenProperty::Rotation, degrees, seconds);
    }
    Tween& Fade(Node& node, float opacity, float seconds) { return To(node, TweenProperty::Opacity, opacity, seconds); }
    Tween& Tint(Node& node, Color to, float seconds) { return To(node, TweenProperty::Tint, to, seconds); }
    Tween& Fill(Node& node, float to, float seconds) { return To(node, TweenProperty::Fill, to, seconds); }

    // Anything else: `setter` receives the eased value every frame.
    Tween& Float(float from, float to, float seconds, std::function<void(float)> setter);
    // Calls `callback` after `seconds`.
    Tween& DelayedCall(float seconds, Tween::Callback callback);
    Tween& NewSequence();

    void Advance(float scaledDelta, float unscaledDelta);
    // Real seconds until the earliest callback, loop end or completion of a running tween
    // (scaled tweens measured at `timeScale`); negative when no tween has one coming.
    double SecondsToNextEvent(float timeScale = 1.0f) const;
    // Whether a running tween moves something this frame (a delayed call alone does not).
    bool Animating(float timeScale = 1.0f) const;

    // Stops a top-level tween; with `complete`, as Complete. False when it is not running.
    bool Kill(TweenId id, bool complete = false);
    // Jumps a tween to its end, firing the callbacks on the way (an endless tween ends its loop).
    bool Complete(TweenId id);
    // Kills (or completes) the tweens on `node` or linked to it; returns how many.
    int KillTweensOf(const Node& node, bool complete = false);
    void KillAll();
    bool IsActive(TweenId id) const;
    bool IsTweening(const Node& node) const;
    int ActiveCount() const;
    // The running top-level tween with this id, or null.
    Tween* Find(TweenId id) const;

private:
    friend class Tween;

    Tween& Make(Tween::Kind kind);
    Tween& MakeProperty(Node& node, TweenProperty property, const PropertyValue& value, float seconds, bool relative);
    std::unique_ptr<Tween> Detach(Tween& tween);
    void Finish(Tween& tween);
    void Sweep();
    static bool Running(const Tween& tween) { return !tween.killed && !tween.completed; }

    std::vector<std::unique_ptr<Tween>> tweens;  // null slots are swept after a pass
    TweenId nextId = 1;
    int depth = 0;  // inside Advance or Complete: frees wait
};

}  // namespace delvyn
