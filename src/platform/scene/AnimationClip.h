#pragma once
// The motion of one animator state: keyframe tracks on node properties and named events at
// points of the clip. A clip of duration 0 has no motion; its events all fire when it starts.
// With motion reduced (Scene::SetReducedMotion) a flourish keeps none of its tracks and a turn
// takes its last angle at once; lengths and events never change.
//
//   AnimationClip flip(0.4f);
//   flip.Track(TweenProperty::ScaleX, {{0.0f, 1.0f}, {0.2f, 0.0f, Ease::InQuad}, {0.4f, 1.0f, Ease::OutQuad}})
//       .Event(0.5f, "midpoint");
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenProperty.h"

namespace delvyn {

struct Keyframe {
    float time = 0.0f;  // seconds from the clip's start
    PropertyValue value;
    Ease ease = Ease::Linear;  // the curve from the previous key to this one
};

struct ClipTrack {
    std::string path;  // node below the animated one ("" = the animated node itself)
    TweenProperty property = TweenProperty::Position;
    bool relative = false;       // key values add to the property's value when the clip starts
    std::vector<Keyframe> keys;  // in time order
};

struct ClipEvent {
    float normalizedTime = 0.0f;  // 0 = start, 1 = end
    std::string name;
};

struct AnimationClip {
    float duration = 0.0f;
    bool loop = false;
    // Motion only for the eye (a shake, a card back's sway): when the player asks for less motion
    // it plays its length and raises its events but moves nothing.
    bool flourish = false;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;

    AnimationClip() = default;
    explicit AnimationClip(float seconds, bool looping = false) : duration(seconds), loop(looping) {}

    AnimationClip& Track(TweenProperty property, std::initializer_list<Keyframe> keys, std::string path = {},
                         bool relative = false) {
        tracks.push_back({std::move(path), property, relative, std::vector<Keyframe>(keys)});
        return *this;
    }
    AnimationClip& AsFlourish() {
        flourish = true;
        return *this;
    }
    AnimationClip& Event(float normalizedTime, std::string name) {
        events.push_back({normalizedTime, std::move(name)});
        return *this;
    }
};

}  // namespace delvyn
