#pragma once
// The drag part of a node (the dungeon map): receives finger movement in canvas pixels.
#include <functional>

namespace delvyn {

struct DragHandler {
    std::function<void()> onBegin;
    std::function<void(float dx, float dy)> onDrag;
    std::function<void()> onEnd;
};

}  // namespace delvyn
