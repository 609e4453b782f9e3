#pragma once
// The image part of a node: a sprite drawn into the node's rectangle, tinted.
#include <string>

#include "platform/scene/Color.h"
#include "platform/scene/Vec2.h"

namespace delvyn {

struct Image {
    std::string sprite;  // key of the sprite in the sprite map; empty draws a tinted rectangle
    Vec2 nativeSize;     // the sprite's own size in canvas pixels, when known
    Color tint = Color::White();
    float fill = 1.0f;  // horizontal fill from the left, 0..1 (progress bars)
};

}  // namespace delvyn
