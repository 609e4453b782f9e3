#pragma once
// The node properties that tweens and animation clips drive, read and written by one pair of
// functions so both animate a node the same way.
#include "platform/scene/Color.h"
#include "platform/scene/Vec2.h"

namespace delvyn {

class Node;

enum class TweenProperty {
    Position,
    PositionX,
    PositionY,
    Scale,
    ScaleX,
    ScaleY,
    Rotation,
    Size,
    Opacity,
    Tint,       // the image's tint; nothing without an image
    Fill,       // the image's fill amount
    TextColor,  // the text's base colour; nothing without a text
};

// Up to four components; a property uses as many as it has (position 2, tint 4, opacity 1).
struct PropertyValue {
    float v[4] = {0.0f, 0.0f, 0.0f, 0.0f};

    PropertyValue() = default;
    PropertyValue(float x) : v{x, 0.0f, 0.0f, 0.0f} {}  // NOLINT: implicit by design
    PropertyValue(Vec2 p) : v{p.x, p.y, 0.0f, 0.0f} {}  // NOLINT
    PropertyValue(Color c) : v{c.r, c.g, c.b, c.a} {}   // NOLINT
    PropertyValue(float x, float y, float z = 0.0f, float w = 0.0f) : v{x, y, z, w} {}

    PropertyValue operator+(const PropertyValue& o) const {
        return {v[0] + o.v[0], v[1] + o.v[1], v[2] + o.v[2], v[3] + o.v[3]};
    }
    static PropertyValue Lerp(const PropertyValue& a, const PropertyValue& b, float t) {
        return {a.v[0] + (b.v[0] - a.v[0]) * t, a.v[1] + (b.v[1] - a.v[1]) * t, a.v[2] + (b.v[2] - a.v[2]) * t,
                a.v[3] + (b.v[3] - a.v[3]) * t};
    }
    Vec2 AsVec2() const { return {v[0], v[1]}; }
    Color AsColor() const { return {v[0], v[1], v[2], v[3]}; }
};

PropertyValue ReadProperty(const Node& node, TweenProperty property);
void WriteProperty(Node& node, TweenProperty property, const PropertyValue& value);

}  // namespace delvyn
