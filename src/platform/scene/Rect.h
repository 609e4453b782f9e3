#pragma once
// An axis-aligned rectangle in canvas pixels, given by its top-left corner and size.
#include "platform/scene/Vec2.h"

namespace delvyn {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float w = 0.0f;
    float h = 0.0f;

    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

}  // namespace delvyn
