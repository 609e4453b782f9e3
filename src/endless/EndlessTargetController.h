#pragma once
// One target of a trap card: a mark that pops up on the card at 0.8 of its size and shrinks away
// to nothing over the trap's targetTime (a sine ease-in, slow at first and quick at the end).
// Tapped before it is gone it is disarmed: it stops, clicks and vanishes. Once it has shrunk to
// nothing it is missed. In tutorial form it waits, full-sized, for the tap. Either way it reports
// exactly once, and it reports last, after its own node is dealt with, because whoever hears the
// last report of a trap may clear the card away. Owned by the trap section that made it
// (EndlessCardTrapController); its node lives under that section's target layer.
#include <functional>

#include "platform/scene/NodeHandle.h"
#include "platform/scene/Vec2.h"
#include "platform/tween/Tween.h"

namespace delvyn {

class Node;
class SoundCues;
class TweenRunner;

class EndlessTargetController {
public:
    static constexpr float START_SCALE = 0.8f;
    static constexpr float SIZE = 130.0f;  // canvas pixels at scale 1, a thumb's width on the card
    static constexpr const char* PICTURE = "trap_target";
    static constexpr const char* CLICK_SOUND = "Generic_Button";

    // true: tapped in time; false: shrank away untouched.
    using Report = std::function<void(bool disarmed)>;

    // Makes the target's node under `parent` at `position` (the card's own coordinates).
    EndlessTargetController(Node& parent, Vec2 position, TweenRunner& tweens, SoundCues& sounds);
    ~EndlessTargetController();
    EndlessTargetController(const EndlessTargetController&) = delete;
    EndlessTargetController& operator=(const EndlessTargetController&) = delete;

    // Starts the target: shrinking over targetTime seconds, or (tutorial form) standing still.
    void Setup(float targetTime, bool isTutorial, Report report);
    // The player's tap. False when the target has already reported (disarmed or missed).
    bool Tap();

    bool IsLive() const { return started && !reported; }
    // The part of its full size still left (0.8 when it appears, 0 when it is gone).
    float RemainingScale() const;
    // Where it sits on the canvas, in canvas pixels from the top-left corner.
    Vec2 CanvasPosition() const;
    Node* GetNode() const { return node.Get(); }

private:
    void Missed();
    void Finish(bool disarmed);

    TweenRunner& tweens;
    SoundCues& sounds;
    NodeHandle node;
    TweenId shrink = 0;
    Report report;
    bool started = false;
    bool reported = false;
};

}  // namespace delvyn
