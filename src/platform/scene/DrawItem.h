#pragma once
// One node to draw, with what the renderer needs already worked out.
#include <cstdint>

#include "platform/scene/Affine.h"

namespace delvyn {

class Node;

struct DrawItem {
    const Node* node = nullptr;  // its image and text parts, size
    Affine world;                // maps the node's local space (origin at its centre) to the canvas
    float opacity = 1.0f;        // multiplied down the tree
    int layer = 0;
    int order = 0;
    std::uint32_t sequence = 0;  // tree order
};

}  // namespace delvyn
