/*
 * Holds the trigonometry and inversion behind the 2D transform, including the rotated case that
 * Local passes on when the angle is not zero.
 */
#include "platform/scene/Affine.h"

#include <cmath>
#include <numbers>

namespace delvyn {

Affine Affine::LocalRotated(Vec2 position, Vec2 scale, float rotationDegrees) {
    const float radians = rotationDegrees * std::numbers::pi_v<float> / 180.0f;
    const float cs = std::cos(radians);
    const float sn = std::sin(radians);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

bool Affine::Invert(Affine& out) const {
    const float det = a * d - b * c;
    // The determinant is the product of both scales, so a uniform scale under about 1e-6 also
    // counts as collapsed; out is then left untouched.
    if (std::fabs(det) < 1e-12f) return false;
    const float inv = 1.0f / det;
    out.a = d * inv;
    out.b = -b * inv;
    out.c = -c * inv;
    out.d = a * inv;
    // Uses the inverted a to d just stored, so these lines must come last, and out must not be
    // this same transform.
    out.tx = -(out.a * tx + out.c * ty);
    out.ty = -(out.b * tx + out.d * ty);
    return true;
}

// Angle of the transformed x axis, from -180 to 180; a negative x scale shows up as a half turn,
// so scale (-1, 1) without rotation gives 180.
float Affine::RotationDegrees() const { return std::atan2(b, a) * 180.0f / std::numbers::pi_v<float>; }

}  // namespace delvyn
