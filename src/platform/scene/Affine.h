#pragma once
// A 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty. Drawing, hit-testing and
// WorldRect all compose node transforms through this one type, so what is hit is what is drawn.
#include "platform/scene/Vec2.h"

namespace delvyn {

struct Affine {
    float a = 1.0f, b = 0.0f, c = 0.0f, d = 1.0f, tx = 0.0f, ty = 0.0f;

    // Translate * rotate (degrees, clockwise on the y-down canvas) * scale.
    static Affine Local(Vec2 position, Vec2 scale, float rotationDegrees) {
        if (rotationDegrees == 0.0f) return {scale.x, 0.0f, 0.0f, scale.y, position.x, position.y};
        return LocalRotated(position, scale, rotationDegrees);
    }
    static Affine LocalRotated(Vec2 position, Vec2 scale, float rotationDegrees);

    // The transform that applies `inner` first, then this one.
    Affine operator*(const Affine& inner) const {
        return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
                b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // False when the transform collapses a dimension (a zero scale).
    bool Invert(Affine& out) const;
    float RotationDegrees() const;
};

}  // namespace delvyn
